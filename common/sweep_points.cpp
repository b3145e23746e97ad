#include "common/sweep_points.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace common {
namespace {

std::atomic<int> sweepJobs{0};

struct Block {
    enum class State { Free, Queued, Working, Done };
    State state = State::Free;
    std::int64_t first = 0, size = 0;  // its points in the sweep
    std::vector<SweepPoint> points;    // fewer than `size` when one failed
    std::string text;                  // the points as text, for a PointTextMaker
    std::exception_ptr error;          // the failure of the point after the last one
};

// A plain pool: workers take queued blocks in order, the calling thread
// queues and delivers them. Every member is guarded by `mutex_` except a
// block's contents, which belong to whichever thread has it Working (or to
// the calling thread while it is Free or Done).
class BlockPipeline {
public:
    BlockPipeline(int workers, const detail::ComputePoints& compute, const PointTextMaker* textMaker)
        : compute_(compute), textMaker_(textMaker), blocks_(2 * static_cast<std::size_t>(workers) + 2) {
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

    void run(std::int64_t count, SweepReceiver& receiver, PointTextMaker* textTaker) {
        std::int64_t queued = 0;  // points handed out to blocks
        std::size_t next = 0;     // the block queued next, counted from the first
        for (std::size_t delivered = 0; delivered < next || queued < count; ++delivered) {
            while (next - delivered < blocks_.size() && queued < count) {
                Block& block = at(next++);
                block.first = queued;
                block.size = std::min(kSweepBlockPoints, count - queued);
                queued += block.size;
                {
                    const std::lock_guard lock(mutex_);
                    block.state = Block::State::Queued;
                    queue_.push_back(&block);
                }
                wake_.notify_one();
            }
            Block& block = awaitDone(at(delivered));
            if (textTaker) {
                textTaker->takePointsText(block.text);
            } else {
                for (const SweepPoint& point : block.points) receiver.takePoint(point);
            }
            if (block.error) std::rethrow_exception(block.error);
            block.state = Block::State::Free;
        }
    }

private:
    Block& at(std::size_t index) { return blocks_[index % blocks_.size()]; }

    // Waits for a worker to finish `block`, or computes it here when no
    // worker has taken it yet.
    Block& awaitDone(Block& block) {
        std::unique_lock lock(mutex_);
        if (block.state == Block::State::Queued) {
            // The oldest block is always at the front of the queue.
            queue_.pop_front();
            block.state = Block::State::Working;
            lock.unlock();
            compute(block);
            block.state = Block::State::Done;
            return block;
        }
        done_.wait(lock, [&] { return block.state == Block::State::Done; });
        return block;
    }

    void work() {
        detail::UseNumericControlWords();
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            Block& block = *queue_.front();
            queue_.pop_front();
            block.state = Block::State::Working;
            lock.unlock();
            compute(block);
            lock.lock();
            block.state = Block::State::Done;
            done_.notify_one();
        }
    }

    void compute(Block& block) const {
        block.points.clear();
        block.text.clear();
        block.error = nullptr;
        try {
            compute_(block.first, block.size, block.points);
        } catch (...) {
            block.error = std::current_exception();
        }
        if (textMaker_) {
            try {
                textMaker_->appendPointsText(block.points, block.text);
            } catch (...) {
                if (!block.error) block.error = std::current_exception();
            }
        }
    }

    const detail::ComputePoints& compute_;
    const PointTextMaker* textMaker_;
    std::vector<Block> blocks_;
    std::deque<Block*> queue_;
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;  // for the workers: a block queued, or stop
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

void SweepInBlocks(int workers, std::int64_t count, const ComputePoints& compute, SweepReceiver& receiver) {
    PointTextMaker* textMaker = dynamic_cast<PointTextMaker*>(&receiver);
    BlockPipeline pipeline(workers, compute, textMaker);
    pipeline.run(count, receiver, textMaker);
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
