#pragma once
// The sweep both line calculations end with: N points' worth of step.
#include <cstdint>

#include "common/extended.h"
#include "common/sweep.h"
#include "calculations/run_steps.h"

namespace calculations {

// step = (fmax + fmin) / N, stored (the sum, not the difference, of the band
// edges; N used just as read), then the band swept from fmin.
template <class PointAt>
void SweepByPointCount(common::Stored fmin, common::Stored fmax, common::Stored N, std::int64_t maxPoints,
                       PointAt pointAt, common::SweepReceiver& receiver) {
    const common::Stored step = (common::Ext(fmax) + fmin) / N;
    SweepBandNoted(fmin, step, fmax, maxPoints, pointAt, receiver);
}

}  // namespace calculations
