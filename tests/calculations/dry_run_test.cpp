// The dry run of each calculation against the run itself: the same count and
// the same error for every kind of ending, and the failing step traced to the
// fields that feed it.
#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "calculations/dry_run.h"
#include "tests/calculations/error_message.h"
#include "tests/calculations/recording_receiver.h"

namespace {

using calculations::CircularField;
using calculations::LineField;
using calculations::Stage;

// Lists the field of each feed in the order the dry run recorded them, so a case compares the
// fields of the failing step order included.
template <class Field, class Outcome>
std::vector<Field> FedFields(const Outcome& outcome) {
    std::vector<Field> fields;
    for (const auto& feed : outcome.feeds) fields.push_back(feed.field);
    return fields;
}

// Circular guide. The worked example with copper, then one change.
struct CircularCase {
    const char* name;
    void (*change)(calculations::CircularFields&);
    double carried;    // the conductivity carried in from an earlier run
    const char* step;  // formula of the failing step, "" for none or a reading
    // Fields expected to feed the failing step or the refused count, in feed order; empty when the
    // run ends normally.
    std::vector<CircularField> fed;
    // The point limit handed to both the dry run and the run.
    std::int64_t maxPoints = common::kDefaultMaxSweepPoints;
};

// Starts from the circular column's initial texts, whose wavelengths are empty, then picks metal 0
// and the band 0.03125–0.046875 m, so fmin = c / 0.046875 ≈ 6.4 GHz and fmax ≈ 9.6 GHz.
calculations::CircularFields WorkedExample() {
    calculations::CircularFields fields = calculations::CircularDefaults();
    fields.metalIndex = 0;
    fields.lambdaMin = "0.03125";
    fields.lambdaMax = "0.046875";
    return fields;
}

using CF = CircularField;
// A field that fails to read gives an empty step and feeds only itself; a refusal at the bound
// feeds λmax and λmin, the fields of the count. The cases with 61000000 carried in check that
// metal −1 falls back on that conductivity and that a selected metal replaces it.
const CircularCase kCircularCases[] = {
    {"worked example", nullptr, 0, "", {}},
    {"initial texts: empty wavelengths", [](auto& f) { f = calculations::CircularDefaults(); }, 0, "", {CF::LambdaMax}},
    {"length not a number", [](auto& f) { f.length = "1O"; }, 0, "", {CF::Length}},
    {"radius too large for a double", [](auto& f) { f.radius = "1e400"; }, 0, "", {CF::Radius}},
    {"λmax = 0", [](auto& f) { f.lambdaMax = "0"; }, 0, "fmin = c / λmax", {CF::LambdaMax}},
    {"λmin = 0", [](auto& f) { f.lambdaMin = "0"; }, 0, "fmax = c / λmin", {CF::LambdaMin}},
    {"fmax beyond the double range", [](auto& f) { f.lambdaMin = "1e-320"; }, 0, "fmax = c / λmin", {CF::LambdaMin}},
    {"radius 0", [](auto& f) { f.radius = "0"; }, 0, "fc = c / λc", {CF::Radius}},
    {"band below the cut-off",
     [](auto& f) { f.lambdaMax = "0.0625"; },
     0,
     "s = √(1 − (fc / f)²)",
     {CF::Radius, CF::LambdaMax}},
    {"negative λmax", [](auto& f) { f.lambdaMax = "-0.046875"; }, 0, "r = √(c·σ / f)", {CF::Metal, CF::LambdaMax}},
    {"equal wavelengths: one point", [](auto& f) { f.lambdaMin = f.lambdaMax; }, 0, "", {}},
    {"reversed band: one point", [](auto& f) { std::swap(f.lambdaMin, f.lambdaMax); }, 0, "", {}},
    {"a band 8 Hz wide: 23 points", [](auto& f) { f.lambdaMin = "0.04687499994140625"; }, 0, "", {}},
    {"23 points refused at a bound of 22",
     [](auto& f) { f.lambdaMin = "0.04687499994140625"; },
     0,
     "",
     {CF::LambdaMax, CF::LambdaMin},
     22},
    {"a reversed band under 20/19 Hz runs away to the bound",
     [](auto& f) { f.lambdaMin = "0.0468750000046875"; },
     0,
     "",
     {CF::LambdaMax, CF::LambdaMin},
     1000},
    // The metal box.
    {"no metal ever selected",
     [](auto& f) { f.metalIndex = -1; },
     0,
     "α = 0.793·u / (a·s·r)",
     {CF::Radius, CF::Metal, CF::LambdaMax}},
    {"no metal selected after a silver run", [](auto& f) { f.metalIndex = -1; }, 61000000, "", {}},
    {"brass selected after a silver run", [](auto& f) { f.metalIndex = 1; }, 61000000, "", {}},
    {"a metal selected, the run fails before taking it", [](auto& f) { f.radius = "x"; }, 61000000, "", {CF::Radius}},
};

class CircularDryRun : public testing::TestWithParam<CircularCase> {};

// A band 8 Hz wide has the step 8 / 20 = 0.4 Hz, and the sweep goes on to fmax + 1 Hz, giving
// points at 0, 0.4, … 8.8 Hz above fmin: 23, one more than a bound of 22.
TEST_P(CircularDryRun, PredictsTheRun) {
    const CircularCase& c = GetParam();
    SCOPED_TRACE(c.name);
    calculations::CircularFields fields = WorkedExample();
    if (c.change) c.change(fields);
    calculations::CircularState state;
    // Seeds the state as if an earlier run had left this conductivity; 0 stands for none yet.
    state.conductivity = common::Ext(static_cast<long double>(c.carried));

    // The dry run goes first because the run below may store the selected metal's conductivity in
    // the state, and the dry run must see the carried value.
    const calculations::CircularDryRun dry = calculations::DryRunCircular(fields, state, {}, c.maxPoints);
    EXPECT_EQ(state.conductivity.value(), c.carried) << "the dry run leaves the carried conductivity alone";

    CountingReceiver received;
    const std::string error = ErrorMessageOf([&] { calculations::RunCircular(fields, state, received, c.maxPoints); });
    // Each part of the prediction is matched against the real run: points counted, error text,
    // whether the error is the point bound, and the conductivity the run left in the state.
    EXPECT_FALSE(dry.abandoned);
    EXPECT_EQ(dry.points, received.points);
    EXPECT_EQ(dry.error, error);
    EXPECT_EQ(dry.tooManyPoints, error.starts_with("Too many sweep points"));
    EXPECT_EQ(dry.conductivity, state.conductivity.value()) << "the conductivity the run used";
    EXPECT_EQ(dry.step, c.step);
    EXPECT_EQ(FedFields<CircularField>(dry), c.fed);
}

// Parameter names may hold only letters, digits and underscores, so the cases are named by index
// and the readable name comes from SCOPED_TRACE.
INSTANTIATE_TEST_SUITE_P(Cases, CircularDryRun, testing::ValuesIn(kCircularCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(CircularDryRunFeeds, CarryTheValuesTheRunRead) {
    calculations::CircularFields fields = WorkedExample();
    fields.metalIndex = -1;
    // The empty state has no conductivity carried in.
    const calculations::CircularDryRun dry = calculations::DryRunCircular(fields, {});
    ASSERT_EQ(dry.error, "Floating point division by zero");
    // Radius, metal and λmax are the three fields of α = 0.793·u / (a·s·r).
    ASSERT_EQ(dry.feeds.size(), 3u);
    EXPECT_EQ(dry.feeds[0].value, 17);  // the radius as typed, in millimetres
    EXPECT_EQ(dry.feeds[1].value, 0);   // no conductivity yet
    EXPECT_EQ(dry.feeds[2].value, 0.046875);
    // The failure lies in the sweep stage yet no point was counted: with σ = 0, r = √(c·σ / f) is
    // 0 and the first point's α divides by it.
    EXPECT_EQ(dry.stage, Stage::Sweep);
    EXPECT_EQ(dry.points, 0);
}

// The line calculations: the column's initial texts, then one change.
struct LineCase {
    const char* name;
    void (*change)(calculations::LineFields&);
    const char* step;
    std::vector<LineField> fed;
    std::int64_t maxPoints = common::kDefaultMaxSweepPoints;
};

using LF = LineField;
// The fields of the count estimate step = (fmax + fmin) / N, fed when N = 0 divides by zero or the
// estimate passes the bound.
const std::vector<LF> kCount = {LF::Points, LF::LambdaMin, LF::LambdaMax};

// An empty λmax reads as 0 in the line columns, so it fails at fmin = c / λmax instead of as a
// reading. With N = −5 the step is about −1.67e9 Hz, the second frequency about −1.66e9 Hz, and Rs
// fails under its root, fed by the count's fields as well as the point's own. 1e4 · 0.9976 gives
// the 9976 points.
const LineCase kCoaxialCases[] = {
    {"initial texts", nullptr, "", {}},
    {"N = 2.5", [](auto& f) { f.points = "2.5"; }, "", {}},
    {"N = 100000", [](auto& f) { f.points = "1e5"; }, "", {}},
    {"N = 1e6000: a zero step", [](auto& f) { f.points = "1e6000"; }, "", {}},
    {"swapped wavelengths", [](auto& f) { std::swap(f.lambdaMin, f.lambdaMax); }, "", {}},
    {"E too large for a double", [](auto& f) { f.amplitude = "1e400"; }, "", {LF::Amplitude}},
    {"empty λmax", [](auto& f) { f.lambdaMax = ""; }, "fmin = c / λmax", {LF::LambdaMax}},
    {"λmin = 0", [](auto& f) { f.lambdaMin = "0"; }, "fmax = c / λmin", {LF::LambdaMin}},
    {"empty pulse time", [](auto& f) { f.pulse = ""; }, "fmid − 1 / τ", {LF::Pulse}},
    {"σ = 0",
     [](auto& f) { f.conductivity = "0"; },
     "Rs = √(3.14·f·μ0 / σ) / (753.6·b)",
     {LF::B, LF::LambdaMax, LF::Conductivity}},
    {"a = 0", [](auto& f) { f.a = "0"; }, "G = (b / a + 1) / ln(b / a)", {LF::A, LF::B}},
    {"b = a", [](auto& f) { f.b = "5e-3"; }, "G = (b / a + 1) / ln(b / a)", {LF::A, LF::B}},
    {"negative λmin",
     [](auto& f) { f.lambdaMin = "-36e-3"; },
     "Rs = √(3.14·f·μ0 / σ) / (753.6·b)",
     {LF::B, LF::LambdaMin, LF::Conductivity}},
    {"an enormous L",
     [](auto& f) { f.length = "1e30"; },
     "φ = T − [T], T = √(ε0·μ0)·6.28·L·f",
     {LF::Length, LF::LambdaMax}},
    {"N = 0", [](auto& f) { f.points = "0"; }, "step = (fmax + fmin) / N", kCount},
    {"N = -5: the second frequency is negative",
     [](auto& f) { f.points = "-5"; },
     "Rs = √(3.14·f·μ0 / σ) / (753.6·b)",
     {LF::Points, LF::B, LF::LambdaMin, LF::LambdaMax, LF::Conductivity}},
    {"9976 points refused at a bound of 1000", [](auto& f) { f.points = "1e4"; }, "", kCount, 1000},
    {"a downward sweep that never fails runs to the bound",
     [](auto& f) {
         // The negative estimate passes the up-front check, so the bound ends this sweep inside
         // the loop, still fed by the count's fields.
         f.lambdaMax = "-36e-3";
         f.lambdaMin = "-30";
         f.conductivity = "-2.7e+7";
     },
     "", kCount, 1000},
};

// N = 1e4 gives 3294 points, so the rectangular count is about N·0.3294 and N = 1e7 stays under
// the default limit. λmax = 0.2 puts fmin under the cut-off c / (2a), so 1 − r² goes negative
// under the root.
const LineCase kRectangularCases[] = {
    {"initial texts", nullptr, "", {}},
    {"N = 1000", [](auto& f) { f.points = "1000"; }, "", {}},
    {"N = 1e7", [](auto& f) { f.points = "1e7"; }, "", {}},
    {"pulse time too large for a double", [](auto& f) { f.pulse = "1e400"; }, "", {LF::Pulse}},
    {"λmax = 0", [](auto& f) { f.lambdaMax = "0"; }, "fmin = c / λmax", {LF::LambdaMax}},
    {"a = 0", [](auto& f) { f.a = "0"; }, "m / a", {LF::A}},
    {"b = 0", [](auto& f) { f.b = "0"; }, "n / b", {LF::B}},
    {"fmin below the cut-off",
     [](auto& f) { f.lambdaMax = "0.2"; },
     "√(1 − r²), r = c / (2a·f)",
     {LF::A, LF::LambdaMax}},
    {"σ = 0",
     [](auto& f) { f.conductivity = "0"; },
     "A = u / w / 8.686",
     {LF::A, LF::B, LF::LambdaMin, LF::Conductivity}},
    {"σ < 0", [](auto& f) { f.conductivity = "-1"; }, "v = √(c / f·σ)·b", {LF::B, LF::LambdaMin, LF::Conductivity}},
    {"N = 0", [](auto& f) { f.points = "0"; }, "step = (fmax + fmin) / N", kCount},
    // A point forms its amplitude figure first.
    {"N = -100: one point, then below the cut-off",
     [](auto& f) { f.points = "-100"; },
     "w = √(1 − (fc / f)²)·v",
     {LF::Points, LF::A, LF::B, LF::LambdaMin, LF::LambdaMax, LF::Conductivity}},
    {"N = -1000: three points",
     [](auto& f) { f.points = "-1000"; },
     "w = √(1 − (fc / f)²)·v",
     {LF::Points, LF::A, LF::B, LF::LambdaMin, LF::LambdaMax, LF::Conductivity}},
    {"3294 points refused at a bound of 1000", [](auto& f) { f.points = "1e4"; }, "", kCount, 1000},
};

// `fields` is taken by value, so each case changes its own copy of the defaults; `dryRun` and
// `run` are the matching pair for one column.
template <class DryRun, class Run>
void ExpectPredicts(const LineCase& c, calculations::LineFields fields, DryRun dryRun, Run run) {
    SCOPED_TRACE(c.name);
    if (c.change) c.change(fields);
    // A default stop_token has no stop state, so this dry run ends only by itself.
    const calculations::LineDryRun dry = dryRun(fields, std::stop_token{}, c.maxPoints);
    CountingReceiver received;
    const std::string error = ErrorMessageOf([&] { run(fields, received, c.maxPoints); });
    EXPECT_FALSE(dry.abandoned);
    EXPECT_EQ(dry.points, received.points);
    EXPECT_EQ(dry.error, error);
    EXPECT_EQ(dry.tooManyPoints, error.starts_with("Too many sweep points"));
    EXPECT_EQ(dry.step, c.step);
    EXPECT_EQ(FedFields<LineField>(dry), c.fed);
}

// Each line case is handed to the test as its parameter.
class CoaxialDryRun : public testing::TestWithParam<LineCase> {};
TEST_P(CoaxialDryRun, PredictsTheRun) {
    ExpectPredicts(GetParam(), calculations::CoaxialDefaults(), calculations::DryRunCoaxial, calculations::RunCoaxial);
}
INSTANTIATE_TEST_SUITE_P(Cases, CoaxialDryRun, testing::ValuesIn(kCoaxialCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

class RectangularDryRun : public testing::TestWithParam<LineCase> {};
TEST_P(RectangularDryRun, PredictsTheRun) {
    ExpectPredicts(GetParam(), calculations::RectangularDefaults(), calculations::DryRunRectangular,
                   calculations::RunRectangular);
}
INSTANTIATE_TEST_SUITE_P(Cases, RectangularDryRun, testing::ValuesIn(kRectangularCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The stop is asked for before the dry run starts, over a column of 1e7 points; an abandoned dry
// run reports no error.
TEST(LineDryRun, StopsWhenAsked) {
    std::stop_source stop;
    stop.request_stop();
    calculations::LineFields fields = calculations::CoaxialDefaults();
    fields.points = "1e7";
    const calculations::LineDryRun dry = calculations::DryRunCoaxial(fields, stop.get_token());
    EXPECT_TRUE(dry.abandoned);
    EXPECT_EQ(dry.error, "");
}

TEST(LineDryRun, ListensOnlyOnItsOwnThread) {
    // A run beside a dry run on this thread is heard by neither: after the
    // dry run, a plain run of a failing column throws as before.
    calculations::LineFields fields = calculations::RectangularDefaults();
    fields.b = "0";
    // The dry run's outcome is discarded; only the later run's error is checked.
    calculations::DryRunRectangular(fields);
    CountingReceiver received;
    EXPECT_EQ(ErrorMessageOf([&] { calculations::RunRectangular(fields, received); }),
              "Invalid floating point operation");
}

}  // namespace
