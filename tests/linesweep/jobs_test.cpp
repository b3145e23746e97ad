// The exact point bound and --jobs, on the built program: a sweep with more
// points than the bound is refused before its first point, however its
// additions round, and every sweep writes the same bytes on one thread, on
// two and on seven.
#include <gtest/gtest.h>

#include "tests/linesweep/program_run.h"
#include "tests/worked_examples.h"

namespace {

using Args = std::vector<std::string>;

ProgramRun RunInC(const Args& args) { return RunLinesweep(args, InLocale("C")); }

Args With(Args args, const Args& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// A band of one wavelength whose step is 1.2 ulp of f: each addition rounds
// down to one ulp, so the sweep has 1025 points where the band and the step
// suggest fewer.
const Args kRoundingDown = {"coaxial", "--points=8363827879402351", "--lambda-min=5.2470848179207395e-05",
                            "--lambda-max=5.2470848179207395e-05"};

TEST(Linesweep, SweepWithAdditionsRoundingDownIsRefusedBeforeItsFirstPoint) {
    const ProgramRun refused = RunInC(With(kRoundingDown, {"--max-points=1024"}));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Too many sweep points (the limit is 1024)\n");
    EXPECT_EQ(Lines(refused.out).size(), 6u);  // the summary lines only

    const ProgramRun full = RunInC(With(kRoundingDown, {"--max-points=1025"}));
    EXPECT_EQ(full.status, 0) << full.err;
    EXPECT_EQ(Lines(full.out).size(), 6u + 1025u);
}

// 11,995,710 points by the chain, under 10,000,000 by the estimate.
TEST(Linesweep, SweepBeyondTheDefaultBoundIsRefusedBeforeItsFirstPoint) {
    const ProgramRun run = RunInC({"coaxial", "--points=9033885541236230", "--lambda-min=0.4285714283081633",
                                   "--lambda-max=0.42857142857142855"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Too many sweep points (the limit is 10000000)\n");
    EXPECT_EQ(Lines(run.out).size(), 6u);
}

struct JobsCase {
    const char* name;
    Args args;
    int status;
    std::size_t lines;  // on standard output, with --jobs 1
};

class OneAndMoreJobs : public testing::TestWithParam<JobsCase> {};

TEST_P(OneAndMoreJobs, WriteTheSameBytes) {
    const JobsCase& c = GetParam();
    for (const bool csv : {false, true}) {
        SCOPED_TRACE(csv ? "csv" : "text");
        const Args args = csv ? With(c.args, {"--csv"}) : c.args;
        const ProgramRun one = RunInC(With(args, {"--jobs", "1"}));
        EXPECT_EQ(one.status, c.status) << one.err;
        if (!csv) {
            EXPECT_EQ(Lines(one.out).size(), c.lines);
        }
        for (const char* jobs : {"2", "7"}) {
            SCOPED_TRACE(std::string("--jobs ") + jobs);
            const ProgramRun more = RunInC(With(args, {"--jobs", jobs}));
            EXPECT_EQ(more.status, one.status);
            EXPECT_EQ(more.err, one.err);
            EXPECT_TRUE(more.out == one.out) << "the outputs differ";
        }
    }
}

// A downward coaxial sweep (negative N) that crosses zero fails there: its
// 119,858th point has a negative frequency.
const Args kFailsInside = {"coaxial", "--points=-1e8"};

// A circular band 0.3 Hz wide and upside down, just above the cut-off of the
// 17 mm guide, sweeps downward: 300 Hz above the cut-off it fails at its
// 38,700th point, 5 Hz below at its first.
const Args kCircularAboveCutoff = {"circular", "--metal=0", "--lambda-min=0.058019632821692126",
                                   "--lambda-max=0.05801963281995154", "--max-points=100000"};
const Args kCircularBelowCutoff = {"circular", "--metal=0", "--lambda-min=0.058019636244074746",
                                   "--lambda-max=0.05801963624233416", "--max-points=100000"};

const Args kCircularExample = CircularExampleArgs();

INSTANTIATE_TEST_SUITE_P(
    Linesweep, OneAndMoreJobs,
    testing::Values(JobsCase{"CircularWorkedExample", kCircularExample, 0, worked::circular::kPoints},
                    JobsCase{"CoaxialWorkedExample", {"coaxial"}, 0, 6 + worked::coaxial::kPoints},
                    JobsCase{"RectangularWorkedExample", {"rectangular"}, 0, 6 + worked::rectangular::kPoints},
                    JobsCase{"CoaxialInFull", {"coaxial", "--points=60000"}, 0, 6 + 59857},
                    JobsCase{"RectangularInFull", {"rectangular", "--points=150000"}, 0, 6 + 49422},
                    JobsCase{"FailsInside", kFailsInside, 1, 6 + 119857},
                    JobsCase{"FailsAtTheLastPointWithinTheBound", With(kFailsInside, {"--max-points=119858"}), 1,
                             6 + 119857},
                    JobsCase{"RunsIntoTheBound", With(kFailsInside, {"--max-points=119857"}), 1, 6 + 119857},
                    JobsCase{"RefusedAtTheBound", {"coaxial", "--points=60000", "--max-points=59856"}, 1, 6},
                    JobsCase{"CircularFailsInside", kCircularAboveCutoff, 1, 38699},
                    JobsCase{"CircularFailsAtItsFirstPoint", kCircularBelowCutoff, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
