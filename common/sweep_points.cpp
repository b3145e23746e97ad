#include "common/sweep_points.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

namespace common {
namespace {

std::atomic<int> sweepJobs{0};

// Blocks in flight per thread for a receiver whose blocks wait in memory
// for their turn (points or text), and two more.
constexpr std::int64_t kHeldBlocksPerThread = 2;

struct Block {
    std::int64_t first = 0;          // its first point in the sweep
    bool kept = true;                // its points are kept for delivery
    bool done = false;               // computed, by whichever thread took it
    std::int64_t computed = 0;       // fewer than the block's size where one failed
    std::exception_ptr error;        // the failure after the computed points
    std::vector<SweepPoint> points;  // for a receiver that takes one point at a time
    std::string text;                // for a PointTextMaker
};

// The calling thread walks the chain and notes the block starts; the
// workers, and the calling thread once its walk is done, take the noted
// blocks in order and compute them; the calling thread delivers them in
// order. Every member is guarded by `mutex_` except a block's contents,
// which belong to the thread that took it until it is done, and then to the
// calling thread.
class BlockPipeline {
public:
    BlockPipeline(int workers, std::vector<Stored> starts, std::int64_t limit, const detail::ComputeBlock& compute,
                  SweepReceiver& receiver)
        : compute_(compute),
          receiver_(receiver),
          placer_(dynamic_cast<PointPlacer*>(&receiver)),
          textMaker_(placer_ ? nullptr : dynamic_cast<PointTextMaker*>(&receiver)),
          limit_(limit),
          held_(kHeldBlocksPerThread * (workers + 1) + 2),
          starts_(std::move(starts)) {
        if (placer_) placer_->makeRoom(limit);
        try {
            for (int k = 0; k < workers; ++k) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the calling thread computes what
            // no worker takes.
        }
    }

    // Also on an exception from the receiver: the workers finish the block
    // in hand and end.
    ~BlockPipeline() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }

    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    detail::ChainLength run(FrequencyChain chain, detail::ChainLength length, bool refusable) {
        detail::WalkChain(chain, length, limit_, [this](Stored f) {
            {
                const std::lock_guard lock(mutex_);
                starts_.push_back(f);
            }
            wake_.notify_one();
        });
        // Only this thread adds starts, and the walk is over.
        const auto blocks = static_cast<std::int64_t>(starts_.size());
        std::int64_t through = blocks;
        if (length.goesOn && refusable) {
            // Refused unless one of the points within the limit fails.
            const std::int64_t failed = firstFailingBlock(blocks);
            if (failed < 0) return length;
            through = failed + 1;
        }
        deliverBlocks(length.points, through);
        return length;
    }

    // Tells the receiver of `points` points and delivers the first `through`
    // noted blocks in order; the error of a failing block ends it after the
    // points before that one.
    void deliverBlocks(std::int64_t points, std::int64_t through) {
        receiver_.expectPoints(points);
        for (std::int64_t b = 0; b < through; ++b) {
            const Block& block = awaitDone(b);
            deliver(block);
            if (block.error) std::rethrow_exception(block.error);
            release();
        }
    }

private:
    // Whether the next block may be taken now: it is noted, comes before any
    // that failed, and, unless it is placed where it is kept, fits among the
    // blocks held for delivery or is computed only to see whether it fails.
    bool canTake() const {
        if (next_ >= static_cast<std::int64_t>(starts_.size()) || next_ >= stopAt_) return false;
        return placer_ || discarding_ || next_ < delivered_ + held_;
    }

    Block& take(Stored& start) {
        Block& block = slots_.emplace_back();
        block.first = next_ * kSweepBlockPoints;
        block.kept = placer_ || next_ < delivered_ + held_;
        start = starts_[static_cast<std::size_t>(next_)];
        ++next_;
        ++working_;
        return block;
    }

    void finish(Block& block) {
        block.done = true;
        --working_;
        // No block after a failing one is needed.
        if (block.error) stopAt_ = std::min(stopAt_, block.first / kSweepBlockPoints + 1);
        done_.notify_one();
    }

    void compute(Block& block, Stored start, std::vector<SweepPoint>& scratch) const {
        const bool holdsPoints = !placer_ && !textMaker_ && block.kept;
        std::vector<SweepPoint>& points = holdsPoints ? block.points : scratch;
        points.clear();
        try {
            points.reserve(static_cast<std::size_t>(kSweepBlockPoints));
            compute_(start, std::min(kSweepBlockPoints, limit_ - block.first), points);
        } catch (...) {
            block.error = std::current_exception();
        }
        block.computed = static_cast<std::int64_t>(points.size());
        if (!block.kept || points.empty()) return;
        try {
            if (placer_)
                placer_->placePoints(block.first, points);
            else if (textMaker_)
                textMaker_->appendPointsText(points, block.text);
        } catch (...) {
            // Points the receiver could not take end the sweep before them.
            block.computed = 0;
            block.text.clear();
            block.error = std::current_exception();
        }
    }

    void work() {
        detail::UseNumericControlWords();
        std::vector<SweepPoint> scratch;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || canTake(); });
            if (stopping_) return;
            Stored start;
            Block* taken = nullptr;
            try {
                taken = &take(start);
            } catch (...) {
                // No memory for another block: the calling thread goes on
                // without this worker, and meets the shortage itself.
                return;
            }
            Block& block = *taken;
            lock.unlock();
            compute(block, start, scratch);
            lock.lock();
            finish(block);
        }
    }

    // Block b once it is computed; meanwhile this thread computes the next
    // blocks no worker has taken.
    const Block& awaitDone(std::int64_t b) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (b < next_) {
                const Block& block = slots_[static_cast<std::size_t>(b - delivered_)];
                if (block.done) return block;
            }
            if (canTake()) {
                Stored start;
                Block& block = take(start);
                lock.unlock();
                compute(block, start, scratch_);
                lock.lock();
                finish(block);
            } else {
                done_.wait(lock);
            }
        }
    }

    // Computes the blocks in order until one fails, holding only what fits
    // among the blocks held for delivery: the number of the first that
    // fails, or −1. The blocks not held are computed again for delivery.
    std::int64_t firstFailingBlock(std::int64_t blocks) {
        {
            const std::lock_guard lock(mutex_);
            discarding_ = true;
        }
        wake_.notify_all();
        std::int64_t failed = -1;
        for (std::int64_t b = 0; b < blocks && failed < 0; ++b)
            if (awaitDone(b).error) failed = b;
        if (failed < 0) return failed;
        {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [&] { return working_ == 0; });
            while (!slots_.empty() && !slots_.back().kept) slots_.pop_back();
            next_ = delivered_ + static_cast<std::int64_t>(slots_.size());
            discarding_ = false;
        }
        wake_.notify_all();
        return failed;
    }

    void deliver(const Block& block) {
        if (block.computed == 0) return;
        if (placer_) {
            placer_->takePlacedPoints(block.first, block.computed);
        } else if (textMaker_) {
            textMaker_->takePointsText(block.text);
        } else {
            for (const SweepPoint& point : block.points) receiver_.takePoint(point);
        }
    }

    // The delivered block goes, and with it its points or text.
    void release() {
        {
            const std::lock_guard lock(mutex_);
            slots_.pop_front();
            ++delivered_;
        }
        if (!placer_) wake_.notify_one();
    }

    const detail::ComputeBlock& compute_;
    SweepReceiver& receiver_;
    PointPlacer* const placer_;
    PointTextMaker* const textMaker_;
    const std::int64_t limit_;
    const std::int64_t held_;  // blocks held for delivery at most, unless placed

    std::vector<Stored> starts_;                                      // the noted block starts
    std::deque<Block> slots_;                                         // blocks delivered_ … next_ − 1
    std::int64_t delivered_ = 0;                                      // blocks delivered and gone
    std::int64_t next_ = 0;                                           // the block taken next
    std::int64_t stopAt_ = std::numeric_limits<std::int64_t>::max();  // blocks from here on are not needed
    int working_ = 0;                                                 // blocks taken and not done
    bool discarding_ = false;  // blocks beyond those held are computed and dropped
    bool stopping_ = false;
    std::vector<SweepPoint> scratch_;  // the calling thread's block buffer

    std::mutex mutex_;
    std::condition_variable wake_;  // for the workers: a block to take, or stop
    std::condition_variable done_;  // for the calling thread: a block done
    std::vector<std::thread> threads_;
};

}  // namespace

void SetSweepJobs(int jobs) { sweepJobs.store(std::max(jobs, 0)); }

int SweepJobs() {
    const int jobs = sweepJobs.load();
    if (jobs > 0) return jobs;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

namespace detail {

ChainLength SweepInBlocks(int jobs, FrequencyChain chain, ChainLength length, std::vector<Stored> starts,
                          std::int64_t limit, bool refusable, const ComputeBlock& compute, SweepReceiver& receiver) {
    BlockPipeline pipeline(jobs - 1, std::move(starts), limit, compute, receiver);
    return pipeline.run(chain, length, refusable);
}

void RowsInBlocks(int jobs, std::int64_t count, const ComputeBlock& compute, SweepReceiver& receiver) {
    std::vector<Stored> starts;
    for (std::int64_t first = 0; first < count; first += kSweepBlockPoints) starts.emplace_back(Ext(first));
    const auto blocks = static_cast<std::int64_t>(starts.size());
    BlockPipeline pipeline(jobs - 1, std::move(starts), count, compute, receiver);
    pipeline.deliverBlocks(count, blocks);
}

void UseNumericControlWords() {
    // x87: every exception masked (0x3F), 64-bit significand (0x300), round
    // to nearest (0x000). SSE: every exception masked (0x1F80), round to
    // nearest, no flush to zero, denormals kept.
    const unsigned short x87 = 0x037F;
    const unsigned int sse = 0x1F80;
    __asm__ volatile("fldcw %0" : : "m"(x87));
    __asm__ volatile("ldmxcsr %0" : : "m"(sse));
}

}  // namespace detail
}  // namespace common
