// The loop shared by every sweep and its bound, at their edges.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "common/sweep.h"

namespace {

using common::Ext;
using common::Stored;

struct Outcome {
    std::vector<double> frequencies;  // as delivered
    std::int64_t computed = 0;        // points computed, delivered or not
    std::string error;
};

struct Keep : common::SweepReceiver {
    std::vector<double>& frequencies;
    explicit Keep(std::vector<double>& f) : frequencies(f) {}
    void takePoint(const common::SweepPoint& p) override { frequencies.push_back(p.frequency); }
};

// A point that fails with an invalid operation from `failFrom` upward.
constexpr long double kNeverFails = std::numeric_limits<long double>::infinity();

Outcome Sweep(long double from, long double step, long double fmax, std::int64_t limit,
              long double failFrom = kNeverFails) {
    Outcome outcome;
    Keep keep(outcome.frequencies);
    try {
        common::SweepBand(Ext(from), Ext(step), Ext(fmax), limit, [&](Stored f) {
            ++outcome.computed;
            if (f.value() >= failFrom) common::ThrowInvalidOp();
            return common::SweepPoint{f.value(), 0, 0};
        }, keep);
    } catch (const common::Exception& e) {
        outcome.error = e.message();
    }
    return outcome;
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Sweep(c.from, c.step, c.fmax, 1000000);
        EXPECT_EQ(static_cast<std::int64_t>(outcome.frequencies.size()), c.points);
        EXPECT_EQ(outcome.error, c.refused ? limit : "");
    }
}

// Where the estimated count reaches the limit, the sweep is walked once
// without delivering, and refused only if it neither ends nor fails within
// the limit. Limit 10 throughout.
TEST(SweepBound, EstimateAtTheLimitIsCheckedByADryRun) {
    const std::string invalid = "Invalid floating point operation";
    const std::string refused = "Too many sweep points (the limit is 10)";
    struct Case {
        const char* name;
        long double from, step, fmax, failFrom;
        std::size_t delivered;
        std::string error;
    } const cases[] = {
        // Estimate (fmax + 1 − from) / step = 9: below the limit.
        {"ten points exactly", 0, 1, 8, kNeverFails, 10, ""},
        // Estimate 10, at the limit.
        {"eleven points refused", 0, 1, 9, kNeverFails, 0, refused},
        {"fails at its first point", 0, 1, 100, 0, 0, invalid},
        {"fails at its fourth point", 0, 1, 100, 3, 3, invalid},
        {"fails at its tenth point", 0, 1, 100, 9, 9, invalid},
        {"would fail only at its eleventh point", 0, 1, 100, 10, 0, refused},
        // The estimate is 1e20, but f never moves.
        {"stalled step", 1e20L, 1, 2e20L, kNeverFails, 1, ""},
        // Estimate 15 / 1.5 = 10, but at 2^53 each sum rounds to a step of
        // 2: eight points.
        {"rounding gives fewer points than estimated", 0x1p53L, 1.5L, 0x1p53L + 14, kNeverFails, 8, ""},
        // A downward walk has no estimate: the limit ends it after its points.
        {"downward runaway", 0, -1, 3, kNeverFails, 10, refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Sweep(c.from, c.step, c.fmax, 10, c.failFrom);
        EXPECT_EQ(outcome.frequencies.size(), c.delivered);
        EXPECT_EQ(outcome.error, c.error);
    }
}

TEST(SweepBound, DryRunDeliversNothingAndTheRealRunEveryPoint) {
    // Fails at its sixth point: the dry run computes six, the real run the
    // same six and delivers the five before the failure, in order.
    const Outcome outcome = Sweep(0, 1, 100, 10, 5);
    EXPECT_EQ(outcome.computed, 12);
    EXPECT_EQ(outcome.frequencies, (std::vector<double>{0, 1, 2, 3, 4}));
    // Five points, estimate 4: no dry run, each point computed once.
    EXPECT_EQ(Sweep(0, 1, 3, 10).computed, 5);
}

}  // namespace
