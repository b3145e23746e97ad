// The built program, run with arguments as a user types them.
#include <gtest/gtest.h>

#include "tests/worked_examples.h"
#include "tests/linesweep/program_run.h"

namespace {

using Args = std::vector<std::string>;

// Every run uses the C locale unless a test says otherwise, so "." is the
// decimal separator whatever the machine's setting.
const RunOptions kCLocale = InLocale("C");

ProgramRun RunInC(const Args& args) { return RunLinesweep(args, kCLocale); }

const Args kCircularExample = CircularExampleArgs();

// Takes the arguments by value and appends to the copy; because the last repeat of an option
// counts, this can also override an option already in args.
Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The six summary lines: caption, tab, value.
std::vector<std::string> SummaryLines(const worked::SummaryTexts& values) {
    const char* const captions[] = {"Fmax:", "Fmin:", "АЧХ мин", "АЧХ макс", "ФЧХ макс", "ФЧХ мин"};
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < values.size(); ++k) lines.push_back(std::string(captions[k]) + "\t" + values[k]);
    return lines;
}

// A point line: frequency, amplitude and phase between tabs.
std::string PointLine(const std::string& frequency, const std::string& amplitude, const std::string& phase) {
    return frequency + "\t" + amplitude + "\t" + phase;
}
std::string PointLine(const worked::PointTexts& p) { return PointLine(p.frequency, p.amplitude, p.phase); }

// Expected lines built once from the worked examples and shared by the sweep cases below.
const std::vector<std::string> kCoaxialSummary = SummaryLines(worked::coaxial::kSummary);
const std::vector<std::string> kRectangularSummary = SummaryLines(worked::rectangular::kSummary);
const std::string kCircularFirst = PointLine(worked::circular::kFirst);
const std::string kCircularLast = PointLine(worked::circular::kLast);
const std::string kCoaxialFirst = PointLine(worked::coaxial::kFirst);
const std::string kRectangularFirst = PointLine(worked::rectangular::kFirst);

struct SweepCase {
    const char* name;
    Args args;
    std::vector<std::string> summary;
    std::size_t points;
    std::string first;
    // Only a prefix is checked where the whole last line is not pinned; an empty prefix accepts
    // any line.
    std::string lastStart;  // the last point line begins with this
};

class SweepOutput : public testing::TestWithParam<SweepCase> {};

// Each case runs in C and must exit 0 with empty stderr and a final newline, give exactly summary
// + points lines, match the summary and first point exactly, match the last point's prefix, and
// put two tabs in every point line.
TEST_P(SweepOutput, WritesSummaryThenEveryPointWithTheExactDigits) {
    const SweepCase& c = GetParam();
    const ProgramRun run = RunInC(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Lines() keeps an unterminated last line as an entry, so without this check a cut-off line
    // would still be counted.
    ASSERT_TRUE(run.out.ends_with("\n"));

    const std::vector<std::string> lines = Lines(run.out);
    // For example, the coaxial defaults give 6 + 100 = 106 lines; circular runs write no summary,
    // so their count is just the points.
    ASSERT_EQ(lines.size(), c.summary.size() + c.points);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.summary.size()), c.summary);
    EXPECT_EQ(lines[c.summary.size()], c.first);
    EXPECT_TRUE(lines.back().starts_with(c.lastStart)) << lines.back();
    // Exactly two tabs means three fields on every point line.
    for (std::size_t k = c.summary.size(); k < lines.size(); ++k)
        EXPECT_EQ(std::count(lines[k].begin(), lines[k].end(), '\t'), 2) << lines[k];
}

// CircularSwappedBand gives the single point that ends the normal circular sweep; CoaxialThousand
// stops at 998 points; RectangularFourPoints gives 2 points, the second starting with the listed
// frequency.
INSTANTIATE_TEST_SUITE_P(
    Linesweep, SweepOutput,
    testing::Values(
        SweepCase{"CircularCopper", kCircularExample, {}, worked::circular::kPoints, kCircularFirst, kCircularLast},
        SweepCase{"CircularBrass",
                  With(kCircularExample, {"--metal", "1"}),
                  {},
                  worked::circular::kPoints,
                  PointLine(worked::circular::kFirst.frequency, worked::circular::kFirstAmplitudeBrass,
                            worked::circular::kFirst.phase),
                  std::string(worked::circular::kLast.frequency) + "\t"},
        SweepCase{"CircularSilverNegativeLength",
                  {"circular", "--metal=2", std::string("--lambda-max=") + worked::circular::kLambdaMax,
                   std::string("--lambda-min=") + worked::circular::kLambdaMin, "--length=-10"},
                  {},
                  worked::circular::kPoints,
                  PointLine(worked::circular::kFirst.frequency, worked::circular::kFirstAmplitudeSilver,
                            worked::circular::kFirstPhaseNegativeLength),
                  std::string(worked::circular::kLast.frequency) + "\t"},
        SweepCase{"CircularSwappedBand",
                  {"circular", "--metal", "0", "--lambda-max", worked::circular::kLambdaMin, "--lambda-min",
                   worked::circular::kLambdaMax},
                  {},
                  1,
                  kCircularLast,
                  kCircularLast},
        SweepCase{"CoaxialDefaults",
                  {"coaxial"},
                  kCoaxialSummary,
                  worked::coaxial::kPoints,
                  kCoaxialFirst,
                  PointLine(worked::coaxial::kLast)},
        SweepCase{"CoaxialThousand", {"coaxial", "--points", "1000"}, kCoaxialSummary, 998, kCoaxialFirst, ""},
        // A step too small to move the frequency ends the sweep after its one point.
        SweepCase{
            "CoaxialStalledStep", {"coaxial", "--points", "1e20"}, kCoaxialSummary, 1, kCoaxialFirst, kCoaxialFirst},
        // The point limit equal to the point count lets the whole sweep through.
        SweepCase{"CoaxialLimitEqualToItsPoints",
                  {"coaxial", "--max-points", "100"},
                  kCoaxialSummary,
                  100,
                  kCoaxialFirst,
                  PointLine(worked::coaxial::kLast)},
        SweepCase{"RectangularDefaults",
                  {"rectangular"},
                  kRectangularSummary,
                  worked::rectangular::kPoints,
                  kRectangularFirst,
                  std::string(worked::rectangular::kLastFrequency) + "\t"},
        SweepCase{"RectangularFourPoints",
                  {"rectangular", "--points", "4"},
                  kRectangularSummary,
                  2,
                  kRectangularFirst,
                  "4553973013.49325\t"}),
    [](const auto& info) { return std::string(info.param.name); });

// One case per calculation error, with how much stdout survives before it.
struct FailureCase {
    const char* name;
    Args args;
    std::size_t lines;  // written to standard output before the error
    std::string error;
};

class CalculationFailure : public testing::TestWithParam<FailureCase> {};

// Exit 1, stderr exactly the message plus a newline, and stdout keeping what was delivered:
// CoaxialNegativePoints has 6 summary lines + 1 point = 7.
TEST_P(CalculationFailure, KeepsWhatWasDeliveredAndReportsTheErrorBoxText) {
    const FailureCase& c = GetParam();
    const ProgramRun run = RunInC(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.error + "\n");
    EXPECT_EQ(Lines(run.out).size(), c.lines) << run.out;
}

// Circular runs write nothing before a failing first point, so their count is 0. A coaxial run
// that fails at its first point still has its 6 summary lines, and a run cut at the point limit
// keeps 6 + limit lines.
INSTANTIATE_TEST_SUITE_P(
    Linesweep, CalculationFailure,
    testing::Values(
        FailureCase{"CircularDefaults", {"circular"}, 0, "'' is not a valid floating point value."},
        FailureCase{"CircularBadRadius", With(kCircularExample, {"--radius", " 17x"}), 0,
                    "' 17x' is not a valid floating point value."},
        FailureCase{"CircularNoMetal", With(kCircularExample, {"--metal", "-1"}), 0,
                    "Floating point division by zero."},
        FailureCase{"CircularBelowCutoff", With(kCircularExample, {"--lambda-max", "0.0625"}), 0,
                    "Invalid floating point operation."},
        FailureCase{"CoaxialNoPoints", {"coaxial", "--points", "0"}, 6, "Floating point division by zero."},
        FailureCase{"CoaxialNegativePoints", {"coaxial", "--points", "-100"}, 7, "Invalid floating point operation."},
        // Negative wavelengths and conductivity: f walks away downward and
        // every point stays computable, so the limit ends the sweep.
        FailureCase{"CoaxialRunawayCutAtTheLimit",
                    {"coaxial", "--lambda-max=-36e-3", "--lambda-min=-30", "--conductivity=-2.7e+7", "--max-points=5"},
                    6 + 5,
                    "Too many sweep points (the limit is 5)"},
        // The default texts need 100 points: refused before the first.
        FailureCase{"CoaxialRefusedAboveTheLimit",
                    {"coaxial", "--max-points", "99"},
                    6,
                    "Too many sweep points (the limit is 99)"},
        // So narrow a band that its estimated count passes any limit, but its
        // first point fails: that error, not the limit, is reported.
        FailureCase{"CircularNarrowBandFailsAtItsFirstPoint",
                    {"circular", "--metal=-1", "--lambda-max=0.2142874576959", "--lambda-min=0.21428745769589916"},
                    0,
                    "Invalid floating point operation."},
        FailureCase{"CoaxialEmptyPulse", {"coaxial", "--pulse="}, 0, "Floating point division by zero."},
        FailureCase{"CoaxialHugeField", {"coaxial", "--amplitude", "1e400"}, 0, "Floating point overflow."},
        FailureCase{
            "RectangularNegativePoints", {"rectangular", "--points", "-1000"}, 9, "Invalid floating point operation."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Linesweep, ErrorFollowsTheDeliveredLinesOnASharedStream) {
    RunOptions merged = kCLocale;
    merged.mergeErrors = true;
    const ProgramRun run = RunLinesweep({"coaxial", "--points", "-100"}, merged);
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u) << run.out;
    // Only frequency and amplitude are compared; the phase of this point is not checked.
    EXPECT_TRUE(lines[6].starts_with(std::string(worked::coaxial::kFirst.frequency) + "\t" +
                                     worked::coaxial::kFirst.amplitude + "\t"));
    EXPECT_EQ(lines[7], "Invalid floating point operation.");
}

// Two command lines that must give the same run, field for field.
struct SameRunCase {
    const char* name;
    Args args;
    Args same;
};

class SameRun : public testing::TestWithParam<SameRunCase> {};

// Status, stdout and stderr must all agree byte for byte.
TEST_P(SameRun, GivesIdenticalOutput) {
    const ProgramRun a = RunInC(GetParam().args);
    const ProgramRun b = RunInC(GetParam().same);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
}

// The cases cover the two value forms, an empty value written either way, the last --metal
// winning, all coaxial defaults typed out, and options the rectangular calculation does not use,
// even empty ones.
INSTANTIATE_TEST_SUITE_P(
    Linesweep, SameRun,
    testing::Values(
        SameRunCase{"ValueAfterEquals", With(kCircularExample, {"--length=-5"}),
                    With(kCircularExample, {"--length", "-5"})},
        SameRunCase{"EmptyValue", {"coaxial", "--lambda-max="}, {"coaxial", "--lambda-max", ""}},
        SameRunCase{"LastRepeatCounts", With(kCircularExample, {"--metal", "2", "--metal", "0"}), kCircularExample},
        SameRunCase{
            "InitialTextsSpelledOut",
            {"coaxial", "--points", "100", "--amplitude", "20", "--length", "3.5", "--a", "5e-3", "--b", "18e-3",
             "--lambda-min", "36e-3", "--lambda-max", "30", "--conductivity", "2.7e+7", "--pulse", "150e-9"},
            {"coaxial"}},
        SameRunCase{"UnusedFieldChangesNothing", {"rectangular", "--pulse", "7", "--amplitude", ""}, {"rectangular"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Linesweep, EmptyFieldIsNotTheInitialText) {
    // An empty --lambda-max is used as empty, not replaced by the default, and the run fails with
    // division by zero.
    EXPECT_EQ(RunInC({"coaxial", "--lambda-max="}).err, "Floating point division by zero.\n");
}

struct UsageCase {
    const char* name;
    Args args;
    std::string mentions;  // the standard error names the fault
};

class UsageFailure : public testing::TestWithParam<UsageCase> {};

// Usage errors exit 2, write nothing to stdout, and write a stderr that starts with "linesweep: ",
// names the offending text and includes the usage text.
TEST_P(UsageFailure, PrintsUsageAndExitsWithTwo) {
    const ProgramRun run = RunInC(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("linesweep: ")) << run.err;
    EXPECT_NE(run.err.find(GetParam().mentions), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
}

// Besides unknown names, these cover a valid option given to the wrong command, --metal and
// --max-points out of range, a value on a flag, a stray positional argument and a single-dash
// option.
INSTANTIATE_TEST_SUITE_P(
    Linesweep, UsageFailure,
    testing::Values(UsageCase{"NoCommand", {}, "no command"}, UsageCase{"UnknownCommand", {"cylinder"}, "cylinder"},
                    UsageCase{"UnknownOption", {"coaxial", "--width", "3"}, "--width"},
                    UsageCase{"OptionOfTheOtherCalculation", {"coaxial", "--radius", "17"}, "--radius"},
                    UsageCase{"CircularHasNoPointCount", {"circular", "--points", "5"}, "--points"},
                    UsageCase{"MissingValue", {"coaxial", "--points"}, "--points"},
                    UsageCase{"MetalOutOfRange", {"circular", "--metal", "3"}, "--metal"},
                    UsageCase{"MetalNotANumber", {"circular", "--metal=copper"}, "--metal"},
                    UsageCase{"MetalEmpty", {"circular", "--metal", ""}, "--metal"},
                    UsageCase{"MaxPointsZero", {"coaxial", "--max-points", "0"}, "--max-points"},
                    UsageCase{"MaxPointsNotANumber", {"circular", "--max-points=many"}, "--max-points"},
                    UsageCase{"MaxPointsMissing", {"rectangular", "--max-points"}, "--max-points"},
                    UsageCase{"FlagWithValue", {"coaxial", "--csv=yes"}, "--csv"},
                    UsageCase{"StrayArgument", {"coaxial", "100"}, "100"},
                    UsageCase{"SingleDash", {"coaxial", "-points", "5"}, "-points"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Linesweep, HelpGoesToStandardOutput) {
    // --help works alone and after a command, exits 0, and goes to stdout with nothing on stderr.
    for (const Args& args : {Args{"--help"}, Args{"rectangular", "--help"}}) {
        const ProgramRun run = RunInC(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(run.out.starts_with("Usage:")) << run.out;
        EXPECT_NE(run.out.find("--conductivity"), std::string::npos);
    }
}

TEST(Linesweep, HelpSaysThePointLimit) {
    const ProgramRun run = RunInC({"--help"});
    EXPECT_NE(run.out.find("--max-points N"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("(default 10000000)"), std::string::npos) << run.out;
}

TEST(Linesweep, VersionIsTheProjectVersion) {
    const ProgramRun run = RunInC({"--version"});
    EXPECT_EQ(run.status, 0);
    // LINESWEEP_VERSION is a string macro from the build, joined to the literal at compile time.
    EXPECT_EQ(run.out, "linesweep " LINESWEEP_VERSION "\n");
}

TEST(Linesweep, OutputFailureIsReportedNotLost) {
    RunOptions full = kCLocale;
    // On Linux every write to /dev/full fails, so the run must exit 1 and report the failure
    // instead of exiting 0.
    full.outputPath = "/dev/full";
    const ProgramRun run = RunLinesweep({"coaxial"}, full);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("linesweep: cannot write the output")) << run.err;
}

}  // namespace
