#pragma once
// The points of a sweep, on one core or on all of them, with the same digits.
//
// A point depends only on its frequency, and the frequencies come from a
// chain of additions, a few nanoseconds a point, that is walked once on the
// calling thread to count the points. That walk notes where each block of
// consecutive points starts; worker threads then walk each block's part of
// the chain again from there and compute its points, each thread under the
// floating-point control words of the numeric model; and the calling thread
// hands the points to the receiver in point order, block by block as the
// blocks are done, so that a window sees a long run advance. Only a few
// blocks per worker are in flight at a time: beyond the noted starts (8 bytes
// per block) memory does not grow with the sweep.
//
// A point that fails ends the sweep at the first failing point in point
// order, after exactly the points before it. An exception from the receiver
// stops the workers after their current block; they are joined before it
// goes on. Short sweeps run on the calling thread alone, as does every sweep
// when one job is set.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/extended.h"
#include "common/sweep_receiver.h"

namespace common {

// The frequencies of a sweep: from fmin by f = f + step, rounded to double
// each time, while fmax + 1 ≥ f, with fmax + 1 formed in extended.
class FrequencyChain {
public:
    FrequencyChain(Stored fmin, Stored step, Stored fmax) : f_(fmin), step_(step), fmax_(fmax) {}

    Stored frequency() const { return f_; }
    // The same chain from another of its frequencies.
    FrequencyChain from(Stored f) const {
        FrequencyChain chain = *this;
        chain.f_ = f;
        return chain;
    }

    // Moves on to the next frequency. False when the sweep ends before it:
    // beyond fmax + 1, or a step that leaves f unchanged. A sum that
    // overflows throws its calculation error.
    bool advance() {
        const double before = f_.value();
        f_ = f_ + step_;
        if (f_.value() == before) return false;
        return Ext(fmax_) + 1 >= f_;
    }

private:
    Stored f_, step_, fmax_;
};

// How many threads compute a long sweep: 1 keeps every sweep on the calling
// thread; 0 (the default) means one per core. A process-wide setting, like
// the decimal separator: a program sets it once, before its first sweep.
void SetSweepJobs(int jobs);
// The setting with 0 resolved: at least 1.
int SweepJobs();

// The points of one block, and how far apart the block starts are noted.
constexpr std::int64_t kSweepBlockPoints = 4096;

// Sweeps of fewer points run on the calling thread whatever the setting:
// below this, starting and feeding the threads costs about what they save
// (measured with bench/sweeps on two busy cores: a coaxial sweep of 16,000
// points took 1.1-1.2 times as long on two threads as on one, one of 32,000
// points 0.84-1.13 times, one of 64,000 points 0.7 times).
constexpr std::int64_t kParallelSweepFrom = 32768;

// A receiver that deriving from this as well lets the workers make the text
// of their blocks too. On a sweep in blocks the points then come only as
// text, through takePointsText; a sweep on the calling thread still goes
// through takePoint.
class PointTextMaker {
public:
    virtual ~PointTextMaker() = default;
    // Appends the text of `points` to `text`. Runs on several worker threads
    // at once: it may read the receiver but must change nothing.
    virtual void appendPointsText(std::span<const SweepPoint> points, std::string& text) const = 0;
    // The text of the next points in point order, on the calling thread.
    virtual void takePointsText(std::string_view text) = 0;
};

namespace detail {

// Appends points first … first + size − 1 of the sweep to `points`, on a
// worker; a failing point throws, and the points before it stay appended.
using ComputePoints = std::function<void(std::int64_t first, std::int64_t size, std::vector<SweepPoint>& points)>;

// The sweep of `count` points in blocks of kSweepBlockPoints on `workers`
// threads.
void SweepInBlocks(int workers, std::int64_t count, const ComputePoints& compute, SweepReceiver& receiver);

// Loads the x87 and SSE control words of the numeric model into the calling
// thread: 64-bit significand, round to nearest, every exception masked (the
// arithmetic checks its own operands and results), no flush to zero. A new
// thread does not have them everywhere: on Windows it starts with a 53-bit
// significand.
void UseNumericControlWords();

}  // namespace detail

// Computes and delivers the first `count` points of `chain` (all of which
// the chain was found to have); `blockStarts[b]` is its frequency number
// b · kSweepBlockPoints. `pointAt(f)` gives the point at f. On a long
// sweep it is called on several threads at once, so it may only read what it
// shares. Throws the error of the first point that fails, after the points
// before it.
template <class PointAt>
void SweepPoints(FrequencyChain chain, const std::vector<Stored>& blockStarts, std::int64_t count, PointAt& pointAt,
                 SweepReceiver& receiver) {
    const int jobs = SweepJobs();
    if (jobs <= 1 || count < kParallelSweepFrom) {
        for (std::int64_t k = 0; k < count; ++k) {
            if (k > 0) chain.advance();
            receiver.takePoint(pointAt(chain.frequency()));
        }
        return;
    }
    const auto compute = [&](std::int64_t first, std::int64_t size, std::vector<SweepPoint>& points) {
        FrequencyChain block = chain.from(blockStarts[static_cast<std::size_t>(first / kSweepBlockPoints)]);
        for (std::int64_t k = 0; k < size; ++k) {
            if (k > 0) block.advance();
            points.push_back(pointAt(block.frequency()));
        }
    };
    detail::SweepInBlocks(jobs, count, compute, receiver);
}

}  // namespace common
