// The CSV text of sweep points: known lines, the very bytes linesweep --csv
// writes, and the streaming in pieces.
#include "common/sweep_csv.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/sweep_points.h"
#include "tests/common/separator_guard.h"
#include "linesweep/sweep_output.h"

namespace {

struct KnownLine {
    common::SweepPoint point;
    const char* line;
};

// Negative, exponent-form and fractional numbers; "." in every one of them.
const KnownLine kKnownLines[] = {
    {{2.5e9, -1.25e-5, 0.5}, "2500000000,-1.25E-5,0.5\r\n"},
    {{1e15, 1e-5, -3.14159}, "1E15,1E-5,-3.14159\r\n"},
    {{999999999999999, 0.0001, 0}, "999999999999999,0.0001,0\r\n"},
    {{54068588553214.25, -6.283185307179586, 7.5e-300}, "54068588553214.3,-6.28318530717959,7.5E-300\r\n"},
};

TEST(SweepCsv, WritesKnownLinesWithAPointWhateverTheSeparator) {
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        EXPECT_EQ(common::SweepCsvHeader(), "f_Hz,amplitude,phase_rad\r\n");
        for (const KnownLine& known : kKnownLines) {
            std::string line;
            common::AppendSweepCsvLine(line, known.point);
            EXPECT_EQ(line, known.line) << "separator '" << separator << "'";
        }
    }
}

// Values of every shape FormatGeneral has: zero of both signs, fixed and
// exponent notation at both ends of the range, subnormals, 15-digit rounding,
// infinities and NaN.
const double kValues[] = {0.0,
                          -0.0,
                          1.0,
                          -1.0,
                          0.5,
                          -0.75,
                          3e8,
                          1e15,
                          -1e15,
                          999999999999999.9,
                          0.0001,
                          0.000099999999999999,
                          -1.25e-5,
                          6.283185307179586,
                          2.718281828459045e-200,
                          123456789012345678.0,
                          54068588553214.25,
                          DBL_MAX,
                          -DBL_MAX,
                          DBL_MIN,
                          4.9406564584124654e-324,
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};

// Every value in every column, so that each column meets each shape.
std::vector<common::SweepPoint> PointsOfAllValues() {
    std::vector<common::SweepPoint> points;
    const std::size_t n = std::size(kValues);
    for (std::size_t k = 0; k < n; ++k) points.push_back({kValues[k], kValues[(k + 7) % n], kValues[(k + 13) % n]});
    return points;
}

TEST(SweepCsv, EqualsTheLinesweepCsvForEveryValueAndSeparator) {
    const std::vector<common::SweepPoint> points = PointsOfAllValues();
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        EXPECT_EQ(common::SweepCsvHeader(), linesweep::CsvHeader());
        for (const common::SweepPoint& point : points) {
            std::string ours, theirs;
            common::AppendSweepCsvLine(ours, point);
            linesweep::AppendPointLine(theirs, point, linesweep::PointFormat::Csv);
            EXPECT_EQ(ours, theirs) << "separator '" << separator << "'";
        }
    }
}

// A sweep long enough to be made on several threads, with the frequency
// rising as in a sweep.
std::vector<common::SweepPoint> LongSweep() {
    std::vector<common::SweepPoint> points;
    double f = 1.5e9;
    for (std::int64_t k = 0; k < common::kParallelSweepFrom + 3000; ++k) {
        points.push_back({f, -std::sqrt(f) * 1e-7, std::fmod(f * 1e-9, 6.28)});
        f = f + 123456.789;
    }
    return points;
}

// Restores the default number of sweep threads.
struct JobsGuard {
    explicit JobsGuard(int jobs) { common::SetSweepJobs(jobs); }
    ~JobsGuard() { common::SetSweepJobs(0); }
};

// On one thread and on several: the header, then one piece per block of
// points, in order, each told how many points are written by then.
TEST(SweepCsv, StreamsTheTextBlockByBlockInOrderOnAnyNumberOfThreads) {
    SeparatorGuard guard(',');
    const std::vector<common::SweepPoint> points = LongSweep();
    std::string expected(linesweep::CsvHeader());
    for (const common::SweepPoint& point : points)
        linesweep::AppendPointLine(expected, point, linesweep::PointFormat::Csv);

    for (const int jobs : {1, 3}) {
        const JobsGuard jobsGuard(jobs);
        std::string written;
        std::vector<std::size_t> sizes, counts;
        common::WriteSweepCsv(
            points.size(), [&](std::size_t index) { return points.at(index); },
            [&](std::string_view text, std::size_t pointsWritten) {
                sizes.push_back(text.size());
                counts.push_back(pointsWritten);
                written += text;
            });
        EXPECT_TRUE(written == expected) << jobs;  // not EXPECT_EQ: a failure would print megabytes
        const std::size_t blocks = (points.size() + common::kSweepBlockPoints - 1) / common::kSweepBlockPoints;
        ASSERT_EQ(counts.size(), 1 + blocks) << jobs;
        EXPECT_EQ(sizes[0], linesweep::CsvHeader().size());
        for (std::size_t b = 0; b <= blocks; ++b)
            EXPECT_EQ(counts[b], std::min(points.size(), b * common::kSweepBlockPoints)) << jobs << " " << b;
    }
}

TEST(SweepCsv, NoPointsGiveTheHeaderAlone) {
    std::string written;
    common::WriteSweepCsv(
        0, [](std::size_t) -> common::SweepPoint { throw std::logic_error("no point may be asked for"); },
        [&](std::string_view text, std::size_t) { written += text; });
    EXPECT_EQ(written, "f_Hz,amplitude,phase_rad\r\n");
}

// The lines before the failing point are handed on, then the error, however
// many threads make the text; nothing after it.
TEST(SweepCsv, AnErrorOfThePointSourceEndsTheWritingAfterThePointsBeforeIt) {
    const std::vector<common::SweepPoint> points = LongSweep();
    const std::size_t failAt = 2 * common::kSweepBlockPoints + 17;
    std::string expected(linesweep::CsvHeader());
    for (std::size_t k = 0; k < failAt; ++k)
        linesweep::AppendPointLine(expected, points[k], linesweep::PointFormat::Csv);
    for (const int jobs : {1, 3}) {
        const JobsGuard jobsGuard(jobs);
        std::string written;
        const auto failing = [&](std::size_t index) -> common::SweepPoint {
            if (index == failAt) throw std::runtime_error("gone");
            return points.at(index);
        };
        EXPECT_THROW(
            common::WriteSweepCsv(points.size(), failing, [&](std::string_view text, std::size_t) { written += text; }),
            std::runtime_error);
        EXPECT_TRUE(written == expected) << jobs;
    }
}

}  // namespace
