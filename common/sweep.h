#pragma once
// The frequency loop of every sweep, and the bound that keeps it finite.
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/extended.h"
#include "common/sweep_points.h"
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

// How a chain of frequencies ends within a limit.
struct ChainLength {
    std::int64_t points = 0;          // at most the limit
    bool goesOn = false;              // it has more than `limit` points
    std::exception_ptr error;         // the step after the last point failed
    std::vector<Stored> blockStarts;  // every kSweepBlockPoints-th frequency
};

// Walks the chain to its end, to the limit, or to a failing step.
inline ChainLength MeasureChain(FrequencyChain chain, std::int64_t limit) {
    ChainLength length;
    for (std::int64_t points = 1;; ++points) {
        if ((points - 1) % kSweepBlockPoints == 0) length.blockStarts.push_back(chain.frequency());
        length.points = points;
        try {
            if (!chain.advance()) return length;
        } catch (const Exception&) {
            length.error = std::current_exception();
            return length;
        }
        if (points >= limit) {
            length.goesOn = true;
            return length;
        }
    }
}

// Whether one of the first `count` points of the chain fails; computes them
// without delivering any.
template <class PointAt>
bool AnyPointFails(FrequencyChain chain, const std::vector<Stored>& blockStarts, std::int64_t count, PointAt& pointAt) {
    struct : SweepReceiver {
        void takePoint(const SweepPoint&) override {}
    } nothing;
    try {
        SweepPoints(chain, blockStarts, count, pointAt, nothing);
    } catch (const Exception&) {
        return true;
    }
    return false;
}

}  // namespace detail

// Sweeps from fmin by `step` while fmax + 1 ≥ f; `pointAt(f)` computes the
// point at f (a SweepPoint) and may be called on several threads at once. The
// receiver takes the points in order. A calculation error thrown by pointAt
// or by the step ends the sweep there; the points before it are delivered.
//
// The chain of frequencies is walked first, so the count is exact and goes to
// the receiver's expectPoints before the first point. The bound, `limit`
// points (at least 1):
// - a step that leaves f unchanged ends the sweep after that point, without
//   error;
// - an upward sweep with more points than the limit is refused before its
//   first point, unless one of its first `limit` points fails: it then gives
//   the points before that one and its error;
// - a sweep that runs away from its band (a downward step that never leaves
//   it) ends after `limit` points.
// Both refusals throw ETooManyPoints.
template <class PointAt>
void SweepBand(Stored fmin, Stored step, Stored fmax, std::int64_t limit, PointAt pointAt, SweepReceiver& receiver) {
    const FrequencyChain chain(fmin, step, fmax);
    const detail::ChainLength length = detail::MeasureChain(chain, limit);
    if (length.goesOn && step.value() > 0 && !detail::AnyPointFails(chain, length.blockStarts, limit, pointAt))
        throw ETooManyPoints(limit);
    receiver.expectPoints(length.points);
    SweepPoints(chain, length.blockStarts, length.points, pointAt, receiver);
    if (length.error) std::rethrow_exception(length.error);
    if (length.goesOn) throw ETooManyPoints(limit);
}

}  // namespace common
