// The loop shared by every sweep and its bound, at their edges, on the
// calling thread and in blocks on worker threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "common/sweep.h"
#include "tests/calculations/sweep_jobs.h"
#include "tests/calculations/error_message.h"

namespace {

using common::Ext;
using common::Stored;

struct Outcome {
    std::vector<common::SweepPoint> points;  // as delivered
    std::vector<std::int64_t> expected;      // each expectPoints count
    std::size_t pointsBeforeExpected = 0;    // points delivered before the first expectPoints
    std::int64_t computed = 0;               // points computed, delivered or not
    std::string error;
};

// The same points bit for bit, the same announced count and the same error.
void ExpectSame(const Outcome& serial, const Outcome& parallel) {
    EXPECT_EQ(serial.error, parallel.error);
    EXPECT_EQ(serial.expected, parallel.expected);
    ASSERT_EQ(serial.points.size(), parallel.points.size());
    for (std::size_t k = 0; k < serial.points.size(); ++k)
        ASSERT_EQ(std::memcmp(&serial.points[k], &parallel.points[k], sizeof(common::SweepPoint)), 0) << "point " << k;
}

struct Keep : common::SweepReceiver {
    Outcome& outcome;
    explicit Keep(Outcome& o) : outcome(o) {}
    void expectPoints(std::int64_t count) override {
        if (outcome.expected.empty()) outcome.pointsBeforeExpected = outcome.points.size();
        outcome.expected.push_back(count);
    }
    void takePoint(const common::SweepPoint& p) override { outcome.points.push_back(p); }
};

// Keeps the points of a sweep in blocks where the workers place them, and
// checks that they are taken in order, after the count, as they were placed.
struct KeepPlaced : Keep, common::PointPlacer {
    std::vector<common::SweepPoint> placed;
    std::atomic<bool> placedOutsideTheRoom = false;
    using Keep::Keep;
    ~KeepPlaced() override { EXPECT_FALSE(placedOutsideTheRoom); }
    void makeRoom(std::int64_t count) override {
        EXPECT_TRUE(placed.empty());
        placed.resize(static_cast<std::size_t>(count));
    }
    void placePoints(std::int64_t first, std::span<const common::SweepPoint> points) override {
        if (first < 0 || first + std::ssize(points) > std::ssize(placed))
            placedOutsideTheRoom = true;
        else
            std::copy(points.begin(), points.end(), placed.begin() + first);
    }
    void takePlacedPoints(std::int64_t first, std::int64_t count) override {
        EXPECT_EQ(outcome.expected.size(), 1u);
        EXPECT_EQ(first, std::ssize(outcome.points));
        outcome.points.insert(outcome.points.end(), placed.begin() + first, placed.begin() + first + count);
    }
};

// How the receiver takes the points of a sweep in blocks.
enum class Taking { OneByOne, Placed };
constexpr Taking kTakings[] = {Taking::OneByOne, Taking::Placed};
std::string TakingTrace(Taking taking) { return taking == Taking::Placed ? "placed" : "one by one"; }

// A point that fails with an invalid operation from `failFrom` upward.
constexpr long double kNeverFails = std::numeric_limits<long double>::infinity();

// The point at f: f, f/3 and f/7 worked in extended and rounded to double.
common::SweepPoint PointAt(Stored f, long double failFrom) {
    if (f.value() >= failFrom) common::ThrowInvalidOp();
    const Stored third = Ext(f) / 3;
    const Stored seventh = Ext(f) / 7;
    return {f.value(), third.value(), seventh.value()};
}

Outcome Sweep(long double from, long double step, long double fmax, std::int64_t limit,
              long double failFrom = kNeverFails, Taking taking = Taking::OneByOne) {
    Outcome outcome;
    Keep keepOneByOne(outcome);
    KeepPlaced keepPlaced(outcome);
    std::atomic<std::int64_t> computed = 0;
    outcome.error = ErrorMessageOf([&] {
        common::SweepBand(
            Ext(from), Ext(step), Ext(fmax), limit,
            [&](Stored f) {
                ++computed;
                return PointAt(f, failFrom);
            },
            taking == Taking::Placed ? keepPlaced : keepOneByOne);
    });
    outcome.computed = computed;
    // The count comes once, before the first point, exactly: the points
    // delivered unless one fails.
    if (!outcome.points.empty()) {
        EXPECT_EQ(outcome.expected.size(), 1u);
        EXPECT_EQ(outcome.pointsBeforeExpected, 0u);
        if (outcome.error.empty()) {
            EXPECT_EQ(outcome.expected.front(), std::int64_t(outcome.points.size()));
        }
    }
    return outcome;
}

std::vector<double> Frequencies(const Outcome& outcome) {
    std::vector<double> f;
    for (const common::SweepPoint& p : outcome.points) f.push_back(p.frequency);
    return f;
}

TEST(SweepBound, Edges) {
    const std::string limit = "Too many sweep points (the limit is 1000000)";
    struct Case {
        const char* name;
        long double from, step, fmax;
        std::int64_t points;
        bool refused;
    } const cases[] = {
        {"zero step ends after one point", 5, 0, 10, 1, false},
        {"step below half an ulp ends after one point", 1e20L, 1, 2e20L, 1, false},
        {"first point beyond fmax + 1", 10, 1, 8, 1, false},
        {"exactly a million points", 0, 1, 999998, 1000000, false},
        {"a million and one points refused", 0, 1, 999999, 0, true},
        {"downward run stopped at the limit", 0, -1, 10, 1000000, true},
    };
    for (const int jobs : {1, 2, 7}) {
        const SweepJobs setting(jobs);
        for (const Case& c : cases) {
            for (const Taking taking : kTakings) {
                SCOPED_TRACE(std::string(c.name) + ", " + JobsTrace(jobs) + ", " + TakingTrace(taking));
                const Outcome outcome = Sweep(c.from, c.step, c.fmax, 1000000, kNeverFails, taking);
                EXPECT_EQ(static_cast<std::int64_t>(outcome.points.size()), c.points);
                EXPECT_EQ(outcome.error, c.refused ? limit : "");
            }
        }
    }
}

// A sweep from `from` by `step` while fmax + 1 ≥ f whose points fail from
// `failFrom` on: the points it delivers and its error.
struct SweepCase {
    const char* name;
    long double from, step, fmax, failFrom;
    std::size_t delivered;
    std::string error;
};

const std::string kInvalid = "Invalid floating point operation";

// The bound counts the frequencies the chain of additions really gives, not
// an estimate from the band and the step. Limit 10 throughout.
TEST(SweepBound, IsDecidedByTheChainOfFrequencies) {
    const std::string overflow = "Floating point overflow";
    const std::string refused = "Too many sweep points (the limit is 10)";
    const SweepCase cases[] = {
        {"ten points exactly", 0, 1, 8, kNeverFails, 10, ""},
        {"eleven points refused", 0, 1, 9, kNeverFails, 0, refused},
        {"fails at its first point", 0, 1, 100, 0, 0, kInvalid},
        {"fails at its fourth point", 0, 1, 100, 3, 3, kInvalid},
        {"fails at its tenth point", 0, 1, 100, 9, 9, kInvalid},
        {"would fail only at its eleventh point", 0, 1, 100, 10, 0, refused},
        {"stalled step", 1e20L, 1, 2e20L, kNeverFails, 1, ""},
        // At 2^53 the doubles are 2 apart. A step of 1.5 rounds up to 2:
        // eight points where (fmax + 1 − from) / step = 10 suggests eleven.
        {"additions rounding up give fewer points", 0x1p53L, 1.5L, 0x1p53L + 14, kNeverFails, 8, ""},
        // A step of 2.5 rounds down to 2: eleven points where the estimate
        // 21 / 2.5 = 8.4 suggests nine, so the sweep is refused.
        {"additions rounding down give more points", 0x1p53L, 2.5L, 0x1p53L + 20, kNeverFails, 0, refused},
        {"additions rounding down within the limit", 0x1p53L, 2.5L, 0x1p53L + 18, kNeverFails, 10, ""},
        // The step that would pass DBL_MAX fails after the points before it.
        {"the step overflows", DBL_MAX - 0x1p1020L, 0x1p1020L, DBL_MAX, kNeverFails, 2, overflow},
        {"a point fails before the step overflows", DBL_MAX - 0x1p1020L, 0x1p1020L, DBL_MAX, DBL_MAX, 1, kInvalid},
        // A downward walk that never leaves its band: the limit ends it
        // after its points.
        {"downward runaway", 0, -1, 3, kNeverFails, 10, refused},
    };
    for (const SweepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Sweep(c.from, c.step, c.fmax, 10, c.failFrom);
        EXPECT_EQ(outcome.points.size(), c.delivered);
        EXPECT_EQ(outcome.error, c.error);
    }
}

// Each frequency is the previous one plus the step, rounded to double, where
// the sums round down, up, to even, or not at all: the sweep delivers exactly
// that chain, runs in full with the limit at its length and is refused with
// one less.
TEST(SweepBound, DeliversTheChainOfRoundedSums) {
    struct Case {
        const char* name;
        long double from, step;
    } const cases[] = {
        {"1.25 ulp rounds down to one ulp", 0x1p53L, 2.5L},
        {"0.75 ulp rounds up to one ulp", 0x1p53L, 1.5L},
        {"1.75 ulp rounds up to two ulps", 0x1p53L, 3.5L},
        {"1.5 ulp, a tie, rounds to even", 0x1p53L, 3},
        {"a step of 1 Hz at 100 MHz", 1e8L, 1},
        {"a step of a tenth", 0.3L, 0.1L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sweep holds its band edges and step as doubles.
        const double from = static_cast<double>(c.from);
        const double step = static_cast<double>(c.step);
        const double fmax = static_cast<double>(c.from + 40 * c.step);
        std::vector<double> chain;
        for (double f = from; f <= fmax + 1.0L; f = static_cast<double>(f + static_cast<long double>(step)))
            chain.push_back(f);
        const auto length = static_cast<std::int64_t>(chain.size());

        const Outcome full = Sweep(c.from, c.step, fmax, length);
        EXPECT_EQ(Frequencies(full), chain);
        EXPECT_EQ(full.error, "");
        const Outcome refused = Sweep(c.from, c.step, fmax, length - 1);
        EXPECT_TRUE(refused.points.empty());
        EXPECT_EQ(refused.error, "Too many sweep points (the limit is " + std::to_string(length - 1) + ")");
    }
}

TEST(SweepBound, RefusalComputesThePointsWithinTheLimitOnce) {
    // Fails at its sixth point: the check before the run computes six, the
    // run the same six and delivers the five before the failure, in order.
    const Outcome outcome = Sweep(0, 1, 100, 10, 5);
    EXPECT_EQ(outcome.computed, 12);
    EXPECT_EQ(Frequencies(outcome), (std::vector<double>{0, 1, 2, 3, 4}));
    // Within the limit: each point computed once.
    EXPECT_EQ(Sweep(0, 1, 3, 10).computed, 5);
}

// Long sweeps, in blocks on worker threads, give exactly what one thread
// gives, whether the receiver takes the points one by one or where they were
// placed. Mostly 100,000 points by a step of 1 from 0, limit 100,000; blocks
// of 4096 points.
TEST(SweepInBlocks, GivesThePointsAndTheErrorOfOneThread) {
    constexpr std::int64_t kLimit = 100000;
    const std::string refused = "Too many sweep points (the limit is 100000)";
    const SweepCase cases[] = {
        {"in full", 0, 1, kLimit - 2, kNeverFails, kLimit, ""},
        {"fails at its first point", 0, 1, kLimit - 2, 0, 0, kInvalid},
        {"fails inside its first block", 0, 1, kLimit - 2, 1000, 1000, kInvalid},
        {"fails at its middle point", 0, 1, kLimit - 2, kLimit / 2, kLimit / 2, kInvalid},
        {"fails at the first point of a block", 0, 1, kLimit - 2, 8192, 8192, kInvalid},
        {"fails at its last point", 0, 1, kLimit - 2, kLimit - 1, kLimit - 1, kInvalid},
        {"one point beyond the limit", 0, 1, kLimit - 1, kNeverFails, 0, refused},
        {"beyond the limit, fails at the last point within it", 0, 1, kLimit, kLimit - 1, kLimit - 1, kInvalid},
        {"beyond the limit, fails in an early block", 0, 1, kLimit, 5000, 5000, kInvalid},
        {"downward runaway", 0, -1, 10, kNeverFails, kLimit, refused},
        // k · 2^1008 up to k = 2^16 − 1; the next sum is 2^1024.
        {"the step overflows", 0, 0x1p1008L, DBL_MAX, kNeverFails, 65536, "Floating point overflow"},
        // Up to 2^53 the step of 1 moves f; 2^53 + 1 rounds back to 2^53.
        {"the step stalls", 0x1p53L - 50000, 1, 0x1p54L, kNeverFails, 50001, ""},
        // At 2^53 the doubles are 2 apart: a step of 2.5 (1.25 ulp) moves f
        // by 2, for 100,000 points where the band and the step suggest
        // 80,000; a step of 3 (1.5 ulp, a tie) rounds to even, by 4.
        {"1.25 ulp steps, the limit exactly", 0x1p53L, 2.5L, 0x1p53L + 199998, kNeverFails, kLimit, ""},
        {"1.25 ulp steps, one point beyond the limit", 0x1p53L, 2.5L, 0x1p53L + 200000, kNeverFails, 0, refused},
        {"1.5 ulp steps, the limit exactly", 0x1p53L, 3, 0x1p53L + 399996, kNeverFails, kLimit, ""},
        {"1.5 ulp steps, one point beyond the limit", 0x1p53L, 3, 0x1p53L + 400000, kNeverFails, 0, refused},
    };
    for (const SweepCase& c : cases) {
        for (const Taking taking : kTakings) {
            SCOPED_TRACE(std::string(c.name) + ", " + TakingTrace(taking));
            const auto runs = OnOneAndOnMore([&] { return Sweep(c.from, c.step, c.fmax, kLimit, c.failFrom, taking); });
            EXPECT_EQ(runs.serial.points.size(), c.delivered);
            EXPECT_EQ(runs.serial.error, c.error);
            for (const auto& [jobs, parallel] : runs.parallel) {
                SCOPED_TRACE(JobsTrace(jobs));
                ExpectSame(runs.serial, parallel);
            }
        }
    }
}

// The threads of this process, or -1 where the system does not say.
int ThreadCount() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
    return -1;
}

// The thread count once it is back to `expected`, or after two seconds: a
// joined thread has finished, but the system may list it a moment longer
// while it tears the thread down.
int ThreadCountSettledAt(int expected) {
    int count = ThreadCount();
    for (int wait = 0; count != expected && wait < 200; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        count = ThreadCount();
    }
    return count;
}

// A receiver that throws at a given point, as a window's does when its run
// is cancelled: the exception comes out of the sweep unchanged, after exactly
// the points before it (a receiver that takes placed points takes a block at
// a time and throws within it), and no worker thread outlives the sweep.
TEST(SweepInBlocks, ExceptionFromTheReceiverEndsTheSweep) {
    struct Cancelled {};
    struct Receiver : common::SweepReceiver, common::PointPlacer {
        std::int64_t points = 0;
        std::int64_t throwAt;
        bool calculationError;
        Receiver(std::int64_t at, bool asCalculationError) : throwAt(at), calculationError(asCalculationError) {}
        void takePoint(const common::SweepPoint&) override { take(1); }
        void makeRoom(std::int64_t) override {}
        void placePoints(std::int64_t, std::span<const common::SweepPoint>) override {}
        void takePlacedPoints(std::int64_t, std::int64_t count) override { take(count); }
        void take(std::int64_t count) {
            if (points + count > throwAt) {
                points = throwAt;
                if (calculationError) common::ThrowOverflow();
                throw Cancelled{};
            }
            points += count;
        }
    };
    // The same, taking one point at a time.
    struct OneByOne : common::SweepReceiver {
        Receiver receiver;
        OneByOne(std::int64_t at, bool asCalculationError) : receiver(at, asCalculationError) {}
        void takePoint(const common::SweepPoint& point) override { receiver.takePoint(point); }
    };
    const int threadsBefore = ThreadCount();
    for (const int jobs : kMoreJobs) {
        const SweepJobs setting(jobs);
        for (const std::int64_t at : {std::int64_t{0}, std::int64_t{10000}, std::int64_t{199999}}) {
            SCOPED_TRACE(JobsTrace(jobs) + ", at " + std::to_string(at));
            const auto sweep = [](common::SweepReceiver& receiver) {
                common::SweepBand(
                    Ext(0), Ext(1), Ext(200000), 1000000, [](Stored f) { return PointAt(f, kNeverFails); }, receiver);
            };
            OneByOne cancelling(at, false);
            EXPECT_THROW(sweep(cancelling), Cancelled);
            EXPECT_EQ(cancelling.receiver.points, at);
            Receiver placedCancelling(at, false);
            EXPECT_THROW(sweep(placedCancelling), Cancelled);
            EXPECT_EQ(placedCancelling.points, at);
            OneByOne failing(at, true);
            EXPECT_THROW(sweep(failing), common::EOverflow);
            EXPECT_EQ(failing.receiver.points, at);
            Receiver placedFailing(at, true);
            EXPECT_THROW(sweep(placedFailing), common::EOverflow);
            EXPECT_EQ(placedFailing.points, at);
            EXPECT_EQ(ThreadCountSettledAt(threadsBefore), threadsBefore);
        }
    }
}

// x87 control word fields.
constexpr unsigned short kPrecisionMask = 0x300;
constexpr unsigned short kExtendedPrecision = 0x300;
constexpr unsigned short kDoublePrecision = 0x200;

unsigned short X87ControlWord() {
    unsigned short word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87Precision(unsigned short precision) {
    const unsigned short word = (X87ControlWord() & ~kPrecisionMask) | precision;
    __asm__ volatile("fldcw %0" : : "m"(word));
}

// A thread may start with a 53-bit significand (Windows gives every new
// thread one): the workers set the numeric model's 64 bits themselves, even
// when the thread that starts them has 53.
TEST(SweepInBlocks, WorkersComputeWithTheExtendedSignificand) {
    const SweepJobs four(4);
    std::atomic<std::int64_t> onWorkers = 0, notExtended = 0;
    std::thread caller([&] {
        SetX87Precision(kDoublePrecision);
        const std::thread::id callingThread = std::this_thread::get_id();
        Outcome outcome;
        Keep keep(outcome);
        common::SweepBand(
            Ext(0), Ext(1), Ext(100000), 1000000,
            [&](Stored f) {
                if (std::this_thread::get_id() != callingThread) {
                    ++onWorkers;
                    if ((X87ControlWord() & kPrecisionMask) != kExtendedPrecision) ++notExtended;
                }
                return PointAt(f, kNeverFails);
            },
            keep);
    });
    caller.join();
    EXPECT_GT(onWorkers, 0);
    EXPECT_EQ(notExtended, 0);
}

}  // namespace
