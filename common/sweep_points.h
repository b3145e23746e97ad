#pragma once
// The points of a sweep, on one core or on all of them, with the same digits.
//
// A point depends only on its frequency, and the frequencies come from a
// chain of additions, a few nanoseconds a point, that the calling thread
// walks once to count the points. On a long sweep worker threads start
// while it walks: each time the walk passes the start of a block of
// consecutive points it notes that frequency, and a worker walks the block's
// part of the chain again from there and computes its points, each thread
// under the floating-point control words of the numeric model. When its walk
// is done the calling thread computes blocks too, and hands them to the
// receiver in point order, so that a window sees a long run advance. No point
// reaches the receiver before the walk has ended, since the walk decides
// whether the sweep is refused at its bound. With J jobs the sweep uses J
// threads: the calling thread and J − 1 workers.
//
// A receiver takes the points one at a time (takePoint), as text made by the
// workers (PointTextMaker), or where the workers placed them (PointPlacer).
// The first two kinds have only a few blocks per thread in flight, so that
// beyond the noted starts (8 bytes per block) memory does not grow with the
// sweep; a placer keeps every point anyway, and the workers go on placing
// while the walk runs.
//
// A point that fails ends the sweep at the first failing point in point
// order, after exactly the points before it. An exception from the receiver
// stops the workers after their current block; they are joined before it
// goes on. Short sweeps run on the calling thread alone, as does every sweep
// when one job is set.
#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/errors.h"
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

// Sweeps of at most this many points run on the calling thread whatever the
// setting: below it, starting and feeding the threads costs about what they
// save (measured with bench/sweeps on two busy cores: a coaxial sweep of
// 16,000 points took 1.1-1.2 times as long on two threads as on one, one of
// 32,000 points 0.84-1.13 times, one of 64,000 points 0.7 times).
constexpr std::int64_t kParallelSweepFrom = 32768;

// A receiver that derives from this as well lets the workers make the text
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

// A receiver that derives from this as well keeps a long sweep's points
// where the threads that compute them put them, a block at a time, and is
// then told in point order which of them are the sweep's. On a sweep in
// blocks the points then come only this way; a sweep on the calling thread
// still goes through takePoint. Points are numbered from the sweep's first,
// 0.
class PointPlacer {
public:
    virtual ~PointPlacer() = default;
    // On the calling thread, before any point is placed: at most `count`
    // points will be.
    virtual void makeRoom(std::int64_t count) = 0;
    // Puts points first … first + points.size() − 1. Runs on several threads
    // at once, each call with points of its own. Points of a sweep that is
    // refused or fails may be placed and never taken.
    virtual void placePoints(std::int64_t first, std::span<const SweepPoint> points) = 0;
    // On the calling thread, in point order, after expectPoints: the points
    // of the placePoints call at `first`, `count` of them, are the sweep's
    // next ones.
    virtual void takePlacedPoints(std::int64_t first, std::int64_t count) = 0;
};

namespace detail {

// How far a chain of frequencies has been walked within a limit.
struct ChainLength {
    std::int64_t points = 0;   // counted so far, at most the limit
    bool goesOn = false;       // it has more than the limit
    std::exception_ptr error;  // the step after the last point failed
};

// Walks on from point number length.points, where `chain` stands, to the
// chain's end, to `limit` points, or to a failing step. noteStart(f) hears
// every kSweepBlockPoints-th frequency, from the first.
template <class NoteStart>
void WalkChain(FrequencyChain& chain, ChainLength& length, std::int64_t limit, NoteStart&& noteStart) {
    length.goesOn = false;
    for (std::int64_t points = length.points + 1;; ++points) {
        if ((points - 1) % kSweepBlockPoints == 0) noteStart(chain.frequency());
        length.points = points;
        try {
            if (!chain.advance()) return;
        } catch (const Exception&) {
            length.error = std::current_exception();
            return;
        }
        if (points >= limit) {
            length.goesOn = true;
            return;
        }
    }
}

// Appends up to `most` points of the chain from its frequency `start` to
// `points`, fewer where the chain ends; a failing point or step throws, and
// the points before it stay appended.
using ComputeBlock = std::function<void(Stored start, std::int64_t most, std::vector<SweepPoint>& points)>;

// The rest of a sweep whose chain goes on past the `length.points` points
// already walked, `chain` standing at the next one and `starts` holding the
// block starts among them: walks on to `limit` points while `jobs` threads
// (this one included) compute the blocks. Delivers the points with
// expectPoints first, and throws the error of the first point that fails
// after the points before it. Returns how the chain ended; an upward chain
// that goes on past the limit (`refusable`) has then delivered nothing.
ChainLength SweepInBlocks(int jobs, FrequencyChain chain, ChainLength length, std::vector<Stored> starts,
                          std::int64_t limit, bool refusable, const ComputeBlock& compute, SweepReceiver& receiver);

// The `count` rows of something already computed, numbered from 0, in
// blocks of kSweepBlockPoints on `jobs` threads (this one included): each
// block's start is the number of its first row, so `compute(first, most,
// points)` appends rows first … first + most − 1. Delivers them in order as a
// sweep in blocks does, with expectPoints first; a row that fails ends it
// after the rows before it.
void RowsInBlocks(int jobs, std::int64_t count, const ComputeBlock& compute, SweepReceiver& receiver);

// Loads the x87 and SSE control words of the numeric model into the calling
// thread: 64-bit significand, round to nearest, every exception masked (the
// arithmetic checks its own operands and results), no flush to zero. A new
// thread does not have them everywhere: on Windows it starts with a 53-bit
// significand.
void UseNumericControlWords();

}  // namespace detail
}  // namespace common
