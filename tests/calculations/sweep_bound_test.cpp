// The bound shared by every sweep, at its edges.
#include <gtest/gtest.h>

#include "sweep.h"

namespace {

using num::Ext;
using num::Stored;

struct Count {
    std::int64_t points = 0;
    std::string error;
};

Count Sweep(long double from, long double step, long double fmax) {
    Stored f = Ext(from);
    Count count;
    try {
        num::RunSweep(f, Ext(step), Ext(fmax), [&] { ++count.points; });
    } catch (const num::ETooManyPoints& e) {
        count.error = e.message();
    }
    return count;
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
        {"step below half an ulp ends after one point", 1e20L, 1, 2e20L, 0, true},  // refused first: 1e20 points
        {"first point beyond fmax + 1", 10, 1, 8, 1, false},
        {"exactly a million points", 0, 1, 999998, 1000000, false},
        {"a million and one points refused", 0, 1, 999999, 0, true},
        {"downward run stopped at the limit", 0, -1, 10, 1000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Count count = Sweep(c.from, c.step, c.fmax);
        EXPECT_EQ(count.points, c.points);
        EXPECT_EQ(count.error, c.refused ? limit : "");
    }
}

}  // namespace
