// The circular-waveguide sweep against its worked example (copper, radius
// 17 mm, band 6.4–9.6 GHz, segment 10 m) and its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circular_sweep.h"
#include "recording_receiver.h"

namespace {

mirtal::CircularFields WorkedExample() {
    mirtal::CircularFields fields;  // L "10", E "30", radius "17"
    fields.metalIndex = 0;
    fields.lambdaMax = "0.046875";
    fields.lambdaMin = "0.03125";
    return fields;
}

struct Outcome {
    std::vector<num::SweepPoint> points;
    std::string error;  // empty when the sweep ended normally
};

Outcome Circular(mirtal::CircularSweep& sweep, const mirtal::CircularFields& fields) {
    RecordingReceiver receiver;
    Outcome outcome;
    try {
        sweep.run(fields, receiver);
    } catch (const num::Exception& e) {
        outcome.error = e.message();
    }
    outcome.points = receiver.points;
    return outcome;
}

Outcome Circular(const mirtal::CircularFields& fields) {
    mirtal::CircularSweep fresh;
    return Circular(fresh, fields);
}

std::string Text(double v) { return RecordingReceiver::Text(v); }

TEST(CircularSweep, WorkedExampleGivesTwentyOnePointsAcrossTheBand) {
    const Outcome run = Circular(WorkedExample());
    ASSERT_EQ(run.error, "");
    ASSERT_EQ(run.points.size(), 21u);
    for (std::size_t k = 0; k < run.points.size(); ++k)
        EXPECT_DOUBLE_EQ(run.points[k].frequency, 6400000000.0 + 160000000.0 * k) << k;

    // The exact doubles of the first and last point, and their texts.
    const num::SweepPoint& first = run.points.front();
    EXPECT_EQ(first.frequency, 6400000000.0);
    EXPECT_EQ(first.amplitude, 0.005917858397016651);
    EXPECT_EQ(first.phase, 4.503766203470297);
    EXPECT_EQ(Text(first.amplitude), "0.00591785839701665");
    EXPECT_EQ(Text(first.phase), "4.5037662034703");

    const num::SweepPoint& last = run.points.back();
    EXPECT_EQ(last.frequency, 9600000000.0);
    EXPECT_EQ(last.amplitude, 0.0033524542452045437);
    EXPECT_EQ(last.phase, 3.879931520647629);
    EXPECT_EQ(Text(last.amplitude), "0.00335245424520454");
    EXPECT_EQ(Text(last.phase), "3.87993152064763");
}

// Variations of the worked example, each checked on its first point.
struct Variation {
    const char* name;
    void (*change)(mirtal::CircularFields&);
    std::size_t points;
    const char* firstFrequency;
    const char* firstAmplitude;
    const char* firstPhase;
};

const Variation kVariations[] = {
    {"brass", [](mirtal::CircularFields& f) { f.metalIndex = 1; }, 21, "6400000000", "0.0100777497101638", "4.5037662034703"},
    {"silver", [](mirtal::CircularFields& f) { f.metalIndex = 2; }, 21, "6400000000", "0.00577050269767188", "4.5037662034703"},
    {"zero length", [](mirtal::CircularFields& f) { f.length = "0"; }, 21, "6400000000", "0.00591785839701665", "0"},
    {"negative length", [](mirtal::CircularFields& f) { f.length = "-10"; }, 21, "6400000000", "0.00591785839701665", "-4.5037662034703"},
    {"negative radius", [](mirtal::CircularFields& f) { f.radius = "-17"; }, 21, "6400000000", "-0.00591785839701665", "4.5037662034703"},
    {"swapped band", [](mirtal::CircularFields& f) { std::swap(f.lambdaMax, f.lambdaMin); }, 1, "9600000000", nullptr, nullptr},
    {"equal wavelengths", [](mirtal::CircularFields& f) { f.lambdaMin = f.lambdaMax; }, 1, "6400000000", "0.00591785839701665", "4.5037662034703"},
    // 6 GHz to 6 GHz + 8 Hz: the step is 0.4 Hz and the points run on to fmax + 1 Hz.
    {"band 8 Hz wide", [](mirtal::CircularFields& f) { f.lambdaMax = "0.05"; f.lambdaMin = "0.04999999993333333"; }, 23, "6000000000", nullptr, nullptr},
    {"blanks around numbers", [](mirtal::CircularFields& f) { f.length = " 10 "; f.radius = "17.0"; }, 21, "6400000000", "0.00591785839701665", "4.5037662034703"},
};

TEST(CircularSweep, VariationsOfTheWorkedExample) {
    for (const Variation& v : kVariations) {
        SCOPED_TRACE(v.name);
        mirtal::CircularFields fields = WorkedExample();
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
    mirtal::CircularFields fields = WorkedExample();
    fields.length = "0";
    for (const num::SweepPoint& p : Circular(fields).points) EXPECT_EQ(p.phase, 0.0);
}

struct Failure {
    const char* name;
    void (*change)(mirtal::CircularFields&);
    const char* message;
};

const Failure kFailures[] = {
    {"empty minimum wavelength", [](mirtal::CircularFields& f) { f.lambdaMin = ""; }, "'' is not a valid floating point value"},
    {"amplitude not a number", [](mirtal::CircularFields& f) { f.amplitude = "abc"; }, "'abc' is not a valid floating point value"},
    {"comma under a point separator", [](mirtal::CircularFields& f) { f.length = " 1,5 "; }, "' 1,5 ' is not a valid floating point value"},
    {"radius too large for a double", [](mirtal::CircularFields& f) { f.radius = "1e400"; }, "Floating point overflow"},
    {"maximum wavelength 0", [](mirtal::CircularFields& f) { f.lambdaMax = "0"; }, "Floating point division by zero"},
    {"minimum wavelength 0", [](mirtal::CircularFields& f) { f.lambdaMin = "0"; }, "Floating point division by zero"},
    {"radius 0", [](mirtal::CircularFields& f) { f.radius = "0"; }, "Floating point division by zero"},
    {"band starts below cut-off", [](mirtal::CircularFields& f) { f.lambdaMax = "0.0625"; }, "Invalid floating point operation"},
    {"negative maximum wavelength", [](mirtal::CircularFields& f) { f.lambdaMax = "-0.046875"; }, "Invalid floating point operation"},
    {"no metal ever selected", [](mirtal::CircularFields& f) { f.metalIndex = -1; }, "Floating point division by zero"},
    // A few ulps of band width would need tens of millions of points.
    {"band a few ulps wide", [](mirtal::CircularFields& f) { f.lambdaMax = "0.05"; f.lambdaMin = "0.04999999999999999"; }, "Too many sweep points (the limit is 1000000)"},
};

TEST(CircularSweep, FailuresEndTheRunBeforeAnyPoint) {
    for (const Failure& failure : kFailures) {
        SCOPED_TRACE(failure.name);
        mirtal::CircularFields fields = WorkedExample();
        failure.change(fields);
        const Outcome run = Circular(fields);
        EXPECT_EQ(run.error, failure.message);
        EXPECT_TRUE(run.points.empty());
    }
}

TEST(CircularSweep, ConductivityCarriesOverToCalculationsWithoutASelection) {
    mirtal::CircularSweep sweep;
    mirtal::CircularFields fields = WorkedExample();
    fields.metalIndex = -1;
    EXPECT_EQ(Circular(sweep, fields).error, "Floating point division by zero");

    // A selection takes effect before the wavelengths are read, even when
    // one of them then fails to convert.
    fields.metalIndex = 2;
    fields.lambdaMax = "x";
    EXPECT_EQ(Circular(sweep, fields).error, "'x' is not a valid floating point value");
    EXPECT_EQ(sweep.conductivity(), 61000000.0);

    fields.metalIndex = 0;
    fields.lambdaMax = "0.046875";
    const Outcome copper = Circular(sweep, fields);
    fields.metalIndex = -1;
    const Outcome carried = Circular(sweep, fields);
    ASSERT_EQ(carried.points.size(), 21u);
    EXPECT_EQ(carried.points.back().amplitude, copper.points.back().amplitude);
    EXPECT_EQ(sweep.conductivity(), 58000000.0);
}

TEST(CircularSweep, ReversedBandNarrowerThanOneHertzStopsAtTheLimit) {
    // fmin = 6000000000.6 Hz above fmax = 6 GHz: the step is −0.03 Hz and
    // every frequency passes the fmax + 1 test, so only the bound ends it.
    mirtal::CircularFields fields = WorkedExample();
    fields.lambdaMax = "0.049999999995";
    fields.lambdaMin = "0.05";
    const Outcome run = Circular(fields);
    EXPECT_EQ(run.error, "Too many sweep points (the limit is 1000000)");
    ASSERT_EQ(run.points.size(), 1000000u);
    EXPECT_LT(run.points.back().frequency, run.points.front().frequency);
}

}  // namespace
