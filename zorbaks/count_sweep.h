#pragma once
// The sweep both line calculations end with: N points' worth of step.
#include <cstdint>

#include "extended.h"
#include "sweep.h"

namespace zorbaks {

// step = (fmax + fmin) / N, stored (the sum, not the difference, of the band
// edges; N used just as read), then the band swept from fmin.
template <class PointAt>
void SweepByPointCount(num::Stored fmin, num::Stored fmax, num::Stored N, std::int64_t maxPoints, PointAt pointAt,
                       num::SweepReceiver& receiver) {
    const num::Stored step = (num::Ext(fmax) + fmin) / N;
    num::SweepBand(fmin, step, fmax, maxPoints, pointAt, receiver);
}

}  // namespace zorbaks
