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

// Whether one of the first `count` points of the chain fails; computes them
// without delivering any.
template <class PointAt>
bool AnyPointFails(FrequencyChain chain, std::int64_t count, PointAt& pointAt) {
    try {
        for (std::int64_t k = 0; k < count; ++k) {
            if (k > 0) chain.advance();
            static_cast<void>(pointAt(chain.frequency()));
        }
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
// The chain of frequencies is walked to its end before any point is
// delivered (on a long sweep the workers compute meanwhile), so the count is
// exact and goes to the receiver's expectPoints before the first point. The
// bound, `limit` points (at least 1):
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
    const bool upward = step.value() > 0;
    FrequencyChain walk = chain;
    detail::ChainLength length;
    if (SweepJobs() > 1 && limit > kParallelSweepFrom) {
        // A chain that goes on past its first kParallelSweepFrom points is
        // walked on while the workers compute its blocks.
        std::vector<Stored> starts;
        detail::WalkChain(walk, length, kParallelSweepFrom, [&](Stored f) { starts.push_back(f); });
        if (length.goesOn) {
            const auto compute = [&](Stored start, std::int64_t most, std::vector<SweepPoint>& points) {
                FrequencyChain block = chain.from(start);
                for (std::int64_t k = 0; k < most; ++k) {
                    if (k > 0 && !block.advance()) return;
                    points.push_back(pointAt(block.frequency()));
                }
            };
            length =
                detail::SweepInBlocks(SweepJobs(), walk, length, std::move(starts), limit, upward, compute, receiver);
            if (length.error) std::rethrow_exception(length.error);
            if (length.goesOn) throw ETooManyPoints(limit);
            return;
        }
    } else {
        detail::WalkChain(walk, length, limit, [](Stored) {});
    }
    if (length.goesOn && upward && !detail::AnyPointFails(chain, limit, pointAt)) throw ETooManyPoints(limit);
    receiver.expectPoints(length.points);
    FrequencyChain points = chain;
    for (std::int64_t k = 0; k < length.points; ++k) {
        if (k > 0) points.advance();
        receiver.takePoint(pointAt(points.frequency()));
    }
    if (length.error) std::rethrow_exception(length.error);
    if (length.goesOn) throw ETooManyPoints(limit);
}

}  // namespace common
