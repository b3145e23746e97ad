// The coaxial line: default column (a 5 mm / 18 mm copper-like line 3.5 m long,
// band 10 MHz – 8.33 GHz, 100 points) and every way a run can end.
#include <gtest/gtest.h>

#include "tests/calculations/line_outcome.h"

namespace {

using common::Summary;
namespace example = worked::coaxial;

// Applies `change` (none when null) to the coaxial default fields and runs them under `maxPoints`;
// the outcome keeps the error text, empty on a normal end, and everything the receiver got.
LineOutcome Coaxial(void (*change)(calculations::LineFields&) = nullptr,
                    std::int64_t maxPoints = common::kDefaultMaxSweepPoints) {
    return RunChangedDefaults(calculations::RunCoaxial, calculations::CoaxialDefaults(), change, maxPoints);
}

TEST(CoaxialSweep, DefaultTexts) {
    const LineOutcome run = Coaxial();
    ASSERT_EQ(run.error, "");
    const RecordingReceiver& r = run.received;
    ExpectSummaries(r, example::kSummary);

    // Points run from fmin in steps of (fmax + fmin) / N and stay below fmax, so their count is
    // about N·(fmax − fmin)/(fmax + fmin) ≈ N·0.9976, rounded up: 99.76 gives 100 here.
    ASSERT_EQ(r.points.size(), example::kPoints);
    EXPECT_EQ(r.pointText(0), Texts(example::kFirst));
    EXPECT_EQ(r.pointText(99), Texts(example::kLast));
    // The frequency advances by repeated addition of (fmax + fmin) / N.
    EXPECT_EQ(RecordingReceiver::Text(r.points[1].frequency), "93433333.3333333");
    // In the default band every point lies below fmax, which is summary value 0.
    for (const common::SweepPoint& p : r.points) EXPECT_LT(p.frequency, *r.summary[0]);
}

// Counts follow N·0.9976: N = 2.5 gives 2.49, so 3 points; N = 1000 gives 997.6, so 998. The
// summaries column shows how far the steps got before an error, from 0 up to all 6 once the sweep
// has begun.
const LineCase kCases[] = {
    // Point counts.
    {"N = 1", [](calculations::LineFields& f) { f.points = "1"; }, "", 6, 1},
    {"N = 2", [](calculations::LineFields& f) { f.points = "2"; }, "", 6, 2},
    {"N = 2.5", [](calculations::LineFields& f) { f.points = "2.5"; }, "", 6, 3},
    {"N = 1000", [](calculations::LineFields& f) { f.points = "1000"; }, "", 6, 998},
    {"N = 1e6000 reads as infinity: zero step", [](calculations::LineFields& f) { f.points = "1e6000"; }, "", 6, 1},
    {"swapped wavelengths", [](calculations::LineFields& f) { std::swap(f.lambdaMin, f.lambdaMax); }, "", 6, 1},
    {"empty amplitude field", [](calculations::LineFields& f) { f.amplitude = ""; }, "", 6, 100},
    {"b < a", [](calculations::LineFields& f) { f.b = "2e-3"; }, "", 6, 100},
    // Failures, in the order of the steps.
    {"E too large for a double", [](calculations::LineFields& f) { f.amplitude = "1e400"; }, "Floating point overflow",
     0, 0},
    {"digits beyond the extended range", [](calculations::LineFields& f) { f.length = "1e5000"; },
     "Floating point overflow", 0, 0},
    {"empty maximum wavelength", [](calculations::LineFields& f) { f.lambdaMax = ""; },
     "Floating point division by zero", 0, 0},
    {"minimum wavelength 0", [](calculations::LineFields& f) { f.lambdaMin = "0"; }, "Floating point division by zero",
     0, 0},
    {"empty pulse time", [](calculations::LineFields& f) { f.pulse = ""; }, "Floating point division by zero", 0, 0},
    {"conductivity 0", [](calculations::LineFields& f) { f.conductivity = "0"; }, "Floating point division by zero", 2,
     0},
    {"b = 0", [](calculations::LineFields& f) { f.b = "0"; }, "Floating point division by zero", 2, 0},
    {"negative conductivity", [](calculations::LineFields& f) { f.conductivity = "-2.7e+7"; },
     "Invalid floating point operation", 2, 0},
    {"a = 0", [](calculations::LineFields& f) { f.a = "0"; }, "Floating point division by zero", 2, 0},
    {"b / a < 0", [](calculations::LineFields& f) { f.a = "-5e-3"; }, "Invalid floating point operation", 2, 0},
    {"b = a", [](calculations::LineFields& f) { f.b = "5e-3"; }, "Floating point division by zero", 2, 0},
    {"negative minimum wavelength", [](calculations::LineFields& f) { f.lambdaMin = "-36e-3"; },
     "Invalid floating point operation", 3, 0},
    {"phase length beyond 2^63 turns", [](calculations::LineFields& f) { f.length = "1e30"; },
     "Invalid floating point operation", 4, 0},
    {"N = 0", [](calculations::LineFields& f) { f.points = "0"; }, "Floating point division by zero", 6, 0},
    {"empty point count", [](calculations::LineFields& f) { f.points = ""; }, "Floating point division by zero", 6, 0},
    {"N = -100: second frequency negative", [](calculations::LineFields& f) { f.points = "-100"; },
     "Invalid floating point operation", 6, 1},
    {"N = -1000: third frequency negative", [](calculations::LineFields& f) { f.points = "-1000"; },
     "Invalid floating point operation", 6, 2},
    // The sweep bound.
    {"N = 1e20 cannot move f: one point", [](calculations::LineFields& f) { f.points = "1e20"; }, "", 6, 1},
    {"N needing a million points, limit a million", [](calculations::LineFields& f) { f.points = "1003000"; },
     "Too many sweep points (the limit is 1000000)", 6, 0, 1000000},
    {"limit equal to the point count", nullptr, "", 6, 100, 100},
    {"limit one short of the point count", nullptr, "Too many sweep points (the limit is 99)", 6, 0, 99},
};

// N = 1003000 estimates about 1000600 points, over a limit of 1000000, so the run is refused with
// no point delivered; a limit equal to the count of 100 passes, and a limit one short refuses
// before the first point.
TEST(CoaxialSweep, OutcomesByInput) {
    for (const LineCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Negative N makes the step negative. With N = −100 it is about −8.34e7 Hz, so the second
        // frequency 1e7 − 8.34e7 is negative and fails after one point; N = −1000 gives about
        // −8.34e6 Hz, so 1e7, 1.66e6, then −6.7e6 fails at the third.
        const LineOutcome run = Coaxial(c.change, c.maxPoints);
        EXPECT_EQ(run.error, c.error);
        EXPECT_EQ(run.received.summariesSet(), c.summaries);
        EXPECT_EQ(run.received.points.size(), c.points);
    }
}

TEST(CoaxialSweep, SwappedWavelengthsGiveOnePointAtTheUpperFrequency) {
    // Swapped, fmin becomes the default fmax (8.33 GHz) and the Fmax summary the default fmin; the
    // single point is delivered at the first frequency although it lies above fmax.
    const LineOutcome run = Coaxial([](calculations::LineFields& f) { std::swap(f.lambdaMin, f.lambdaMax); });
    EXPECT_EQ(run.received.summaryText(Summary::Fmax), example::kSummary[1]);
    EXPECT_EQ(RecordingReceiver::Text(run.received.points.at(0).frequency), example::kSummary[0]);
}

TEST(CoaxialSweep, TwoPointsAreFminAndFminPlusFmid) {
    const LineOutcome run = Coaxial([](calculations::LineFields& f) { f.points = "2"; });
    ASSERT_EQ(run.received.points.size(), 2u);
    // With N = 2 the step is (fmax + fmin) / 2 ≈ 4.17 GHz, so the second point is about 4.18 GHz,
    // still below fmax.
    const double fmin = *run.received.summary[1], fmax = *run.received.summary[0];
    EXPECT_EQ(run.received.points[1].frequency, fmin + (fmax + fmin) / 2);
}

TEST(CoaxialSweep, SignsOfTheFigures) {
    // A negative length gives fractions in (−1, 0], so phase figures in (−6.28, 0].
    const LineOutcome negativeL = Coaxial([](calculations::LineFields& f) { f.length = "-3.5"; });
    ASSERT_EQ(negativeL.received.points.size(), 100u);
    for (const common::SweepPoint& p : negativeL.received.points) {
        EXPECT_LE(p.phase, 0.0);
        EXPECT_GT(p.phase, -6.28);
    }
    const LineOutcome zeroL = Coaxial([](calculations::LineFields& f) { f.length = "0"; });
    for (const common::SweepPoint& p : zeroL.received.points) EXPECT_EQ(p.phase, 0.0);
    // b < a makes ln(b / a) and every amplitude figure negative.
    const LineOutcome thin = Coaxial([](calculations::LineFields& f) { f.b = "2e-3"; });
    for (const common::SweepPoint& p : thin.received.points) EXPECT_LT(p.amplitude, 0.0);
}

TEST(CoaxialSweep, LenientReadingUsesTheDigitsBeforeAMalformedCharacter) {
    // "100x" reads as 100 and "3.5 m" as 35: the run goes on with those numbers.
    const LineOutcome typed = Coaxial([](calculations::LineFields& f) { f.points = "100x"; });
    EXPECT_EQ(typed.received.points.size(), 100u);
    const LineOutcome spaced = Coaxial([](calculations::LineFields& f) { f.length = "35"; });
    const LineOutcome suffixed = Coaxial([](calculations::LineFields& f) { f.length = "3.5 m"; });
    // The last phase depends on L, so equal last phases show that both texts were read as the same
    // length.
    EXPECT_EQ(suffixed.received.points.back().phase, spaced.received.points.back().phase);
}

// Both wavelengths and the conductivity negative with fmin < fmax: every
// point stays computable while f walks away downward.
void RunAway(calculations::LineFields& f) {
    // fmin = c / −0.036 ≈ −8.33e9 Hz and fmax = c / −30 ≈ −1e7 Hz, so the step (fmax + fmin) / 100
    // ≈ −8.34e7 Hz moves f further below fmax each time; the count estimate is negative and passes
    // the up-front check, and the negative σ keeps f / σ positive under the root.
    f.lambdaMax = "-36e-3";
    f.lambdaMin = "-30";
    f.conductivity = "-2.7e+7";
}

TEST(CoaxialSweep, RunawayNegativeStepEndsAtTheLimit) {
    // Every point up to the millionth is delivered before the limit error; all six summaries came
    // before the sweep.
    const LineOutcome run = Coaxial(RunAway, 1000000);
    EXPECT_EQ(run.error, "Too many sweep points (the limit is 1000000)");
    EXPECT_EQ(run.received.summariesSet(), 6u);
    EXPECT_EQ(run.received.points.size(), 1000000u);
}

// Millions of points: counted, not kept.
struct CountedRun {
    // Only counts are kept, so a sweep of millions of points needs no storage.
    CountingReceiver received;
    std::string error;
};

// Runs the coaxial defaults with only the point count text changed.
CountedRun CountCoaxial(const char* points, std::int64_t maxPoints = common::kDefaultMaxSweepPoints) {
    calculations::LineFields fields = calculations::CoaxialDefaults();
    fields.points = points;
    CountedRun run;
    run.error = ErrorMessageOf([&] { calculations::RunCoaxial(fields, run.received, maxPoints); });
    return run;
}

TEST(CoaxialSweep, TwoMillionPointsRunUnderTheDefaultLimit) {
    // 2e6 · 0.9976 ≈ 1995206 points, under the default limit of 10000000.
    const CountedRun run = CountCoaxial("2e6");
    EXPECT_EQ(run.error, "");
    EXPECT_EQ(run.received.summaries, 6u);
    EXPECT_EQ(run.received.points, 1995206);
}

TEST(CoaxialSweep, TwentyMillionPointsAreRefusedBeforeTheFirst) {
    // 2e7 estimates about 19952060 points, over the default limit: the six summaries arrive, then
    // the run is refused before its first point.
    const CountedRun run = CountCoaxial("2e7");
    EXPECT_EQ(run.error, "Too many sweep points (the limit is 10000000)");
    EXPECT_EQ(run.received.summaries, 6u);
    EXPECT_EQ(run.received.points, 0);
}

TEST(CoaxialSweep, RunawayEndsAtTheLimitGiven) {
    // A limit of 5 ends the runaway after exactly 5 delivered points, so the bound is also checked
    // inside the sweep, not only against the estimate.
    const LineOutcome run = Coaxial(RunAway, 5);
    EXPECT_EQ(run.error, "Too many sweep points (the limit is 5)");
    EXPECT_EQ(run.received.points.size(), 5u);
}

}  // namespace
