#pragma once
// The frequency loop of every sweep, and the bound that keeps it finite.
#include <cstdint>
#include <string>

#include "common/errors.h"
#include "common/extended.h"
#include "common/sweep_receiver.h"

namespace common {

// The point limit of a sweep when the caller sets none. The windows keep every
// point; at this count they stay under 512 MiB.
constexpr std::int64_t kDefaultMaxSweepPoints = 10000000;

// The message names the limit that applies.
class ETooManyPoints : public Exception {
public:
    explicit ETooManyPoints(std::int64_t limit)
        : Exception("Too many sweep points (the limit is " + std::to_string(limit) + ")") {}
};

namespace detail {

// Walks f from `f` by `step` while fmax + 1 ≥ f, calling visit(f) first each
// time, so that the first f is always visited. f advances by f = f + step,
// rounded to double each time; fmax + 1 is formed in extended. Returns true
// when the walk ends by itself within `limit` visits (f beyond fmax + 1, or a
// step that leaves f unchanged), false when it would go on past the limit.
template <class Visit>
bool WalkBand(Stored f, Stored step, Stored fmax, std::int64_t limit, Visit visit) {
    for (std::int64_t visited = 1;; ++visited) {
        visit(f);
        const double before = f.value();
        f = f + step;
        if (f.value() == before) return true;
        if (!(Ext(fmax) + 1 >= f)) return true;
        if (visited >= limit) return false;
    }
}

}  // namespace detail

// Sweeps from fmin by `step` while fmax + 1 ≥ f; `pointAt(f)` computes the
// point at f (a SweepPoint), which goes to the receiver before the next f is
// formed. A calculation error thrown by pointAt or by the step ends the sweep
// there; the points before it stay delivered.
//
// The bound, `limit` points (at least 1):
// - a step that leaves f unchanged ends the sweep after that point, without
//   error;
// - where the estimate (fmax + 1 − fmin) / step of an upward sweep reaches the
//   limit, the sweep is first walked without delivering: if it neither ends
//   nor fails within the limit it is refused before its first point, and
//   otherwise it runs for real and gives exactly its points and its error;
// - a sweep that has delivered `limit` points and would go on (one that runs
//   away from its band) ends there.
// Both refusals throw ETooManyPoints.
template <class PointAt>
void SweepBand(Stored fmin, Stored step, Stored fmax, std::int64_t limit, PointAt pointAt,
               SweepReceiver& receiver) {
    const long double estimate =
        step.value() > 0 ? (fmax.value() + 1.0L - fmin.value()) / step.value() : static_cast<long double>(limit);
    if (step.value() > 0 && estimate >= static_cast<long double>(limit)) {
        bool ends = true;
        try {
            ends = detail::WalkBand(fmin, step, fmax, limit, [&](Stored f) { pointAt(f); });
        } catch (const Exception&) {
            // It fails within the limit: the run below fails the same way,
            // after the same points.
        }
        if (!ends) throw ETooManyPoints(limit);
    }
    // An estimate for now: at least one point, at most the limit.
    receiver.expectPoints(estimate >= static_cast<long double>(limit) ? limit
                          : estimate >= 1 ? static_cast<std::int64_t>(estimate) + 1
                                          : 1);
    if (!detail::WalkBand(fmin, step, fmax, limit, [&](Stored f) { receiver.takePoint(pointAt(f)); }))
        throw ETooManyPoints(limit);
}

}  // namespace common
