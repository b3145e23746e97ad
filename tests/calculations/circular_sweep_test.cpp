// The circular-waveguide sweep against its worked example (copper, radius
// 17 mm, band 6.4–9.6 GHz, segment 10 m) and its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculations/circular_sweep.h"
#include "tests/calculations/recording_receiver.h"
#include "tests/calculations/error_message.h"

namespace {

namespace example = worked::circular;

calculations::CircularFields WorkedExample() {
    return {.length = example::kLength,
            .amplitude = example::kAmplitude,
            .radius = example::kRadius,
            .metalIndex = example::kMetal,
            .lambdaMin = example::kLambdaMin,
            .lambdaMax = example::kLambdaMax};
}

struct Outcome {
    std::vector<common::SweepPoint> points;
    std::string error;  // empty when the sweep ended normally
};

Outcome Circular(calculations::CircularState& state, const calculations::CircularFields& fields,
                 std::int64_t maxPoints = common::kDefaultMaxSweepPoints) {
    RecordingReceiver receiver;
    Outcome outcome;
    outcome.error = ErrorMessageOf([&] { calculations::RunCircular(fields, state, receiver, maxPoints); });
    outcome.points = receiver.points;
    return outcome;
}

// As in a freshly started window: no metal chosen before.
Outcome Circular(const calculations::CircularFields& fields, std::int64_t maxPoints = common::kDefaultMaxSweepPoints) {
    calculations::CircularState fresh;
    return Circular(fresh, fields, maxPoints);
}

std::string Text(double v) { return RecordingReceiver::Text(v); }

TEST(CircularSweep, WorkedExampleGivesTwentyOnePointsAcrossTheBand) {
    const Outcome run = Circular(WorkedExample());
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.points.size(), example::kPoints);
    // The frequencies are the chain of sums f + step, each rounded to double
    // (a sum of two doubles of this size is exact in extended, so the double
    // addition rounds it the same way).
    double f = example::kFirstFrequency;
    for (std::size_t k = 0; k < run.points.size(); ++k, f = f + example::kStep)
        EXPECT_EQ(run.points[k].frequency, f) << k;

    // The exact doubles of the first and last point, and their texts.
    const common::SweepPoint& first = run.points.front();
    EXPECT_EQ(first.frequency, example::kFirstFrequency);
    EXPECT_EQ(first.amplitude, example::kFirstAmplitude);
    EXPECT_EQ(first.phase, example::kFirstPhase);
    EXPECT_EQ(Text(first.amplitude), example::kFirst.amplitude);
    EXPECT_EQ(Text(first.phase), example::kFirst.phase);

    const common::SweepPoint& last = run.points.back();
    EXPECT_EQ(last.frequency, example::kLastFrequency);
    EXPECT_EQ(last.amplitude, example::kLastAmplitude);
    EXPECT_EQ(last.phase, example::kLastPhase);
    EXPECT_EQ(Text(last.amplitude), example::kLast.amplitude);
    EXPECT_EQ(Text(last.phase), example::kLast.phase);
}

// Variations of the worked example, each checked on its first point.
struct Variation {
    const char* name;
    void (*change)(calculations::CircularFields&);
    std::size_t points;
    const char* firstFrequency;
    const char* firstAmplitude;
    const char* firstPhase;
};

const Variation kVariations[] = {
    {"brass", [](calculations::CircularFields& f) { f.metalIndex = 1; }, 21, example::kFirst.frequency,
     example::kFirstAmplitudeBrass, example::kFirst.phase},
    {"silver", [](calculations::CircularFields& f) { f.metalIndex = 2; }, 21, example::kFirst.frequency,
     example::kFirstAmplitudeSilver, example::kFirst.phase},
    {"zero length", [](calculations::CircularFields& f) { f.length = "0"; }, 21, example::kFirst.frequency,
     example::kFirst.amplitude, "0"},
    {"negative length", [](calculations::CircularFields& f) { f.length = "-10"; }, 21, example::kFirst.frequency,
     example::kFirst.amplitude, example::kFirstPhaseNegativeLength},
    {"negative radius", [](calculations::CircularFields& f) { f.radius = "-17"; }, 21, example::kFirst.frequency,
     example::kFirstAmplitudeNegativeRadius, example::kFirst.phase},
    {"swapped band", [](calculations::CircularFields& f) { std::swap(f.lambdaMax, f.lambdaMin); }, 1,
     example::kLast.frequency, nullptr, nullptr},
    {"equal wavelengths", [](calculations::CircularFields& f) { f.lambdaMin = f.lambdaMax; }, 1,
     example::kFirst.frequency, example::kFirst.amplitude, example::kFirst.phase},
    // 6 GHz to 6 GHz + 8 Hz: the step is 0.4 Hz and the points run on to fmax + 1 Hz.
    {"band 8 Hz wide",
     [](calculations::CircularFields& f) {
         f.lambdaMax = "0.05";
         f.lambdaMin = "0.04999999993333333";
     },
     23, "6000000000", nullptr, nullptr},
    {"blanks around numbers",
     [](calculations::CircularFields& f) {
         f.length = " 10 ";
         f.radius = "17.0";
     },
     21, example::kFirst.frequency, example::kFirst.amplitude, example::kFirst.phase},
    // A band a few ulps wide: a step far below half an ulp of f leaves f
    // where it is, and the sweep ends after its one point.
    {"band a few ulps wide",
     [](calculations::CircularFields& f) {
         f.lambdaMax = "0.05";
         f.lambdaMin = "0.04999999999999999";
     },
     1, "6000000000", nullptr, nullptr},
};

TEST(CircularSweep, VariationsOfTheWorkedExample) {
    for (const Variation& v : kVariations) {
        SCOPED_TRACE(v.name);
        calculations::CircularFields fields = WorkedExample();
        v.change(fields);
        const Outcome run = Circular(fields);
        ASSERT_EQ(run.error, "");
        ASSERT_EQ(run.points.size(), v.points);
        EXPECT_EQ(Text(run.points[0].frequency), v.firstFrequency);
        if (v.firstAmplitude) {
            EXPECT_EQ(Text(run.points[0].amplitude), v.firstAmplitude);
        }
        if (v.firstPhase) {
            EXPECT_EQ(Text(run.points[0].phase), v.firstPhase);
        }
    }
}

TEST(CircularSweep, ZeroLengthGivesZeroPhaseAtEveryPoint) {
    calculations::CircularFields fields = WorkedExample();
    fields.length = "0";
    for (const common::SweepPoint& p : Circular(fields).points) EXPECT_EQ(p.phase, 0.0);
}

struct Failure {
    const char* name;
    void (*change)(calculations::CircularFields&);
    const char* message;
};

const Failure kFailures[] = {
    {"empty minimum wavelength", [](calculations::CircularFields& f) { f.lambdaMin = ""; },
     "'' is not a valid floating point value"},
    {"amplitude not a number", [](calculations::CircularFields& f) { f.amplitude = "abc"; },
     "'abc' is not a valid floating point value"},
    {"comma under a point separator", [](calculations::CircularFields& f) { f.length = " 1,5 "; },
     "' 1,5 ' is not a valid floating point value"},
    {"radius too large for a double", [](calculations::CircularFields& f) { f.radius = "1e400"; },
     "Floating point overflow"},
    {"maximum wavelength 0", [](calculations::CircularFields& f) { f.lambdaMax = "0"; },
     "Floating point division by zero"},
    {"minimum wavelength 0", [](calculations::CircularFields& f) { f.lambdaMin = "0"; },
     "Floating point division by zero"},
    {"radius 0", [](calculations::CircularFields& f) { f.radius = "0"; }, "Floating point division by zero"},
    {"band starts below cut-off", [](calculations::CircularFields& f) { f.lambdaMax = "0.0625"; },
     "Invalid floating point operation"},
    {"negative maximum wavelength", [](calculations::CircularFields& f) { f.lambdaMax = "-0.046875"; },
     "Invalid floating point operation"},
    {"no metal ever selected", [](calculations::CircularFields& f) { f.metalIndex = -1; },
     "Floating point division by zero"},
    // The band is so narrow that its estimated count passes the limit, but
    // it starts below the cut-off: the first point fails, and that error is
    // what the run reports, not the limit.
    {"narrow band below cut-off",
     [](calculations::CircularFields& f) {
         f.metalIndex = -1;
         f.lambdaMax = "0.2142874576959";
         f.lambdaMin = "0.21428745769589916";
     },
     "Invalid floating point operation"},
};

TEST(CircularSweep, FailuresEndTheRunBeforeAnyPoint) {
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        calculations::CircularFields fields = WorkedExample();
        failure.change(fields);
        const Outcome run = Circular(fields);
        EXPECT_EQ(run.error, failure.message);
        EXPECT_TRUE(run.points.empty());
    }
}

TEST(CircularSweep, ConductivityCarriesOverToCalculationsWithoutASelection) {
    calculations::CircularState state;
    calculations::CircularFields fields = WorkedExample();
    fields.metalIndex = -1;
    EXPECT_EQ(Circular(state, fields).error, "Floating point division by zero");

    // A selection takes effect before the wavelengths are read, even when
    // one of them then fails to convert.
    fields.metalIndex = 2;
    fields.lambdaMax = "x";
    EXPECT_EQ(Circular(state, fields).error, "'x' is not a valid floating point value");
    EXPECT_EQ(state.conductivity.value(), 61000000.0);

    fields.metalIndex = 0;
    fields.lambdaMax = "0.046875";
    const Outcome copper = Circular(state, fields);
    fields.metalIndex = -1;
    const Outcome carried = Circular(state, fields);
    ASSERT_EQ(carried.points.size(), 21u);
    EXPECT_EQ(carried.points.back().amplitude, copper.points.back().amplitude);
    EXPECT_EQ(state.conductivity.value(), 58000000.0);
}

TEST(CircularSweep, ReversedBandNarrowerThanOneHertzStopsAtTheLimit) {
    // fmin = 6000000000.6 Hz above fmax = 6 GHz: the step is −0.03 Hz and
    // every frequency passes the fmax + 1 test, so only the bound ends it.
    calculations::CircularFields fields = WorkedExample();
    fields.lambdaMax = "0.049999999995";
    fields.lambdaMin = "0.05";
    const Outcome run = Circular(fields, 1000000);
    EXPECT_EQ(run.error, "Too many sweep points (the limit is 1000000)");
    ASSERT_EQ(run.points.size(), 1000000u);
    EXPECT_LT(run.points.back().frequency, run.points.front().frequency);
}

}  // namespace
