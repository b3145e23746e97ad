// The rectangular waveguide: default column (58 × 29 mm guide, 15 m, band
// 2.61–5.17 GHz just above the 2.59 GHz cut-off, 33 points) and every way a
// run can end.
#include <gtest/gtest.h>

#include "tests/calculations/line_outcome.h"

namespace {

using common::Summary;
namespace example = worked::rectangular;

// Runs the rectangular calculation on a fresh copy of its default column; a null `change` leaves
// the defaults as they are, and `maxPoints` is the sweep limit the run is given.
LineOutcome Rectangular(void (*change)(calculations::LineFields&) = nullptr,
                        std::int64_t maxPoints = common::kDefaultMaxSweepPoints) {
    return RunChangedDefaults(calculations::RunRectangular, calculations::RectangularDefaults(), change, maxPoints);
}

TEST(RectangularSweep, DefaultTexts) {
    const LineOutcome run = Rectangular();
    // ASSERT rather than EXPECT: a failed run may have delivered no points, and the indexing below
    // would then go out of range.
    ASSERT_EQ(run.error, "");
    const RecordingReceiver& r = run.received;
    ExpectSummaries(r, example::kSummary);

    // This size check guards the `points[1]` and `back()` reads below.
    ASSERT_EQ(r.points.size(), example::kPoints);
    // The first point is computed like the values at fmin.
    EXPECT_EQ(r.pointText(0), Texts(example::kFirst));
    // Only the first 11 characters of the step's text are compared, so the check holds to
    // hundredths of a hertz without depending on the last digits of the subtraction.
    EXPECT_EQ(RecordingReceiver::Text(r.points[1].frequency - r.points[0].frequency).substr(0, 11), "77811094.45");
    EXPECT_EQ(RecordingReceiver::Text(r.points.back().frequency), example::kLastFrequency);
}

// The point and summary counts are what the run hands on before it ends. Failures in the
// wavelengths, the guide or the conductivity set no summaries. Failures in N come after all six
// are set, so the summaries are worked out before the point count is used. A downward sweep (N =
// -1000) delivers 3 points and then fails below the cut-off.
const LineCase kCases[] = {
    {"N = 1", [](calculations::LineFields& f) { f.points = "1"; }, "", 6, 1},
    {"N = 3", [](calculations::LineFields& f) { f.points = "3"; }, "", 6, 1},
    {"N = 2.5 used as read", [](calculations::LineFields& f) { f.points = "2.5"; }, "", 6, 1},
    {"N = 4", [](calculations::LineFields& f) { f.points = "4"; }, "", 6, 2},
    {"N = 1000", [](calculations::LineFields& f) { f.points = "1000"; }, "", 6, 330},
    {"N = 1e6000: zero step", [](calculations::LineFields& f) { f.points = "1e6000"; }, "", 6, 1},
    {"swapped wavelengths", [](calculations::LineFields& f) { std::swap(f.lambdaMin, f.lambdaMax); }, "", 6, 1},
    {"equal wavelengths", [](calculations::LineFields& f) { f.lambdaMax = f.lambdaMin; }, "", 6, 1},
    {"unused fields hold anything",
     [](calculations::LineFields& f) {
         // The amplitude is not read as a number here, so a non-numeric text still lets the run
         // finish.
         f.amplitude = "abc";
         // The pulse is still parsed: 1e300 fits a double and the run delivers its 33 points,
         // while the 1e400 case below ends in overflow before anything is handed on.
         f.pulse = "1e300";
     },
     "", 6, 33},
    // Failures.
    {"a field too large for a double", [](calculations::LineFields& f) { f.pulse = "1e400"; },
     "Floating point overflow", 0, 0},
    {"maximum wavelength 0", [](calculations::LineFields& f) { f.lambdaMax = "0"; }, "Floating point division by zero",
     0, 0},
    {"minimum wavelength 0", [](calculations::LineFields& f) { f.lambdaMin = ""; }, "Floating point division by zero",
     0, 0},
    {"wavelength so small the band overflows", [](calculations::LineFields& f) { f.lambdaMin = "1e-310"; },
     "Floating point overflow", 0, 0},
    {"a = 0", [](calculations::LineFields& f) { f.a = "0"; }, "Floating point division by zero", 0, 0},
    {"b = 0", [](calculations::LineFields& f) { f.b = "0"; }, "Invalid floating point operation", 0, 0},
    {"band starts below cut-off", [](calculations::LineFields& f) { f.lambdaMax = "0.2"; },
     "Invalid floating point operation", 0, 0},
    {"conductivity 0", [](calculations::LineFields& f) { f.conductivity = "0"; }, "Floating point division by zero", 0,
     0},
    {"negative conductivity", [](calculations::LineFields& f) { f.conductivity = "-5.7e+7"; },
     "Invalid floating point operation", 0, 0},
    {"N = 0", [](calculations::LineFields& f) { f.points = "0"; }, "Floating point division by zero", 6, 0},
    {"empty point count", [](calculations::LineFields& f) { f.points = ""; }, "Floating point division by zero", 6, 0},
    {"N = -100: below cut-off at once", [](calculations::LineFields& f) { f.points = "-100"; },
     "Invalid floating point operation", 6, 1},
    {"N = -1000", [](calculations::LineFields& f) { f.points = "-1000"; }, "Invalid floating point operation", 6, 3},
    // The sweep bound.
    {"N = 1e20 cannot move f: one point", [](calculations::LineFields& f) { f.points = "1e20"; }, "", 6, 1},
    {"N needing a million points, limit a million", [](calculations::LineFields& f) { f.points = "3100000"; },
     "Too many sweep points (the limit is 1000000)", 6, 0, 1000000},
    // The downward sweep would fail below the cut-off at its fourth point;
    // with a limit of 3 the limit ends it first.
    {"N = -1000, limit 3", [](calculations::LineFields& f) { f.points = "-1000"; },
     "Too many sweep points (the limit is 3)", 6, 3, 3},
};

// SCOPED_TRACE labels each failure with its case's name. The checks are EXPECTs, so one case's
// mismatch does not hide the others.
TEST(RectangularSweep, OutcomesByInput) {
    for (const LineCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const LineOutcome run = Rectangular(c.change, c.maxPoints);
        EXPECT_EQ(run.error, c.error);
        EXPECT_EQ(run.received.summariesSet(), c.summaries);
        EXPECT_EQ(run.received.points.size(), c.points);
    }
}

// The runs below are checked by exact frequency texts, where the outcome table only counts points.
TEST(RectangularSweep, PointFrequencies) {
    const LineOutcome four = Rectangular([](calculations::LineFields& f) { f.points = "4"; });
    EXPECT_EQ(RecordingReceiver::Text(four.received.points.at(1).frequency), "4553973013.49325");
    const LineOutcome thousand = Rectangular([](calculations::LineFields& f) { f.points = "1000"; });
    EXPECT_EQ(RecordingReceiver::Text(thousand.received.points.back().frequency), "5168680659.67012");
    // Swapping the wavelengths swaps the band edges, so the sweep delivers one point. The Fmax
    // summary and that point's frequency are each matched against an entry of the default run's
    // summaries.
    const LineOutcome swapped = Rectangular([](calculations::LineFields& f) { std::swap(f.lambdaMin, f.lambdaMax); });
    EXPECT_EQ(swapped.received.summaryText(Summary::Fmax), example::kSummary[1]);
    EXPECT_EQ(RecordingReceiver::Text(swapped.received.points.at(0).frequency), example::kSummary[0]);
}

// Indices 4 and 5 are read straight from the array by position. The dereference assumes the run
// set both.
TEST(RectangularSweep, PhaseRangeFollowsTheSignOfTheLength) {
    const LineOutcome zero = Rectangular([](calculations::LineFields& f) { f.length = "0"; });
    EXPECT_EQ(*zero.received.summary[4], 0.0);
    EXPECT_EQ(*zero.received.summary[5], 0.0);
    for (const common::SweepPoint& p : zero.received.points) EXPECT_EQ(p.phase, 0.0);

    // A negative length keeps all 33 points but folds every phase into the range from −6.28 to 0.
    const LineOutcome negative = Rectangular([](calculations::LineFields& f) { f.length = "-15"; });
    ASSERT_EQ(negative.received.points.size(), 33u);
    for (const common::SweepPoint& p : negative.received.points) {
        EXPECT_LE(p.phase, 0.0);
        EXPECT_GE(p.phase, -6.28);
    }
}

}  // namespace
