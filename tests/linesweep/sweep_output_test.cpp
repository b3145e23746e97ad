// The line formats, and the writer's stream against the calculation itself.
#include "linesweep/sweep_output.h"

#include <gtest/gtest.h>

#include "common/decimal_separator.h"
#include "calculations/line_sweeps.h"
#include "tests/linesweep/program_run.h"

namespace {

using linesweep::PointFormat;

class CommaSeparator : public testing::Test {
protected:
    void SetUp() override { common::SetDecimalSeparator(','); }
    void TearDown() override { common::SetDecimalSeparator('.'); }
};

TEST_F(CommaSeparator, TextKeepsTheCommaAndCsvWritesAPoint) {
    const common::SweepPoint point{2.5e9, -1.25e-5, 0.5};
    std::string text, csv, summary;
    linesweep::AppendPointLine(text, point, PointFormat::Text);
    linesweep::AppendPointLine(csv, point, PointFormat::Csv);
    linesweep::AppendSummaryLine(summary, common::Summary::PhaseAtFmin, 0.75);
    EXPECT_EQ(text, "2500000000\t-1,25E-5\t0,5\n");
    EXPECT_EQ(csv, "2500000000,-1.25E-5,0.5\r\n");
    EXPECT_EQ(summary, "ФЧХ мин\t0,75\n");
}

// Everything the calculation hands on, formatted in memory.
struct InMemory : common::LineReceiver {
    std::string text;
    void takeSummary(common::Summary which, double value) override { linesweep::AppendSummaryLine(text, which, value); }
    void takePoint(const common::SweepPoint& point) override {
        linesweep::AppendPointLine(text, point, PointFormat::Text);
    }
};

// About a megabyte: the program's buffer is written out many times over.
TEST(Linesweep, LongSweepReachesStandardOutputWhole) {
    calculations::LineFields fields = calculations::CoaxialDefaults();
    fields.points = "20000";
    InMemory expected;
    calculations::RunCoaxial(fields, expected);

    const ProgramRun run = RunLinesweep({"coaxial", "--points", "20000"}, InLocale("C"));
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(run.out.size(), 1u << 20);
    EXPECT_TRUE(run.out == expected.text);  // not EXPECT_EQ: a failure would print a megabyte
}

}  // namespace
