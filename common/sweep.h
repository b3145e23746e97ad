#pragma once
// What every sweep hands on, and the bound that keeps every sweep finite.
#include <cstdint>

#include "errors.h"
#include "extended.h"

namespace num {

// One step of a sweep: frequency in hertz, amplitude figure, phase figure.
struct SweepPoint {
    double frequency;
    double amplitude;
    double phase;
};

// Takes each sweep point the moment it is computed.
class SweepReceiver {
public:
    virtual ~SweepReceiver() = default;
    virtual void takePoint(const SweepPoint& point) = 0;
};

constexpr std::int64_t kMaxSweepPoints = 1000000;

class ETooManyPoints : public Exception {
public:
    ETooManyPoints() : Exception("Too many sweep points (the limit is 1000000)") {}
};

// Runs a sweep from f upward (or downward) by `step` while fmax + 1 ≥ f, the
// test following the body so that the first point is always produced.
// `point()` computes and delivers the point at the current f.
//
// The bound: a step that leaves f unchanged ends the sweep after that point
// without error; a positive step that would need a million points or more is
// refused before the first point; a sweep that has delivered a million points
// and would go on ends there. Both refusals throw ETooManyPoints.
template <class PointAtF>
void RunSweep(Stored& f, Stored step, Stored fmax, PointAtF point) {
    const long double width = fmax.value() + 1.0L - f.value();
    if (step.value() > 0 && width / step.value() >= static_cast<long double>(kMaxSweepPoints))
        throw ETooManyPoints();
    for (std::int64_t delivered = 1;; ++delivered) {
        point();
        const double before = f.value();
        f = f + step;
        if (f.value() == before) return;
        if (!(Ext(fmax) + 1 >= f)) return;
        if (delivered == kMaxSweepPoints) throw ETooManyPoints();
    }
}

}  // namespace num
