// --csv output, read back by a strict RFC 4180 reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "tests/worked_examples.h"
#include "tests/linesweep/program_run.h"

namespace {

using Record = std::vector<std::string>;

// RFC 4180: records end in CRLF (the last one may lack it), fields are split
// by commas, a field in double quotes may hold commas, CRLF and doubled
// quotes. Anything else (a bare CR or LF, a quote inside an unquoted field)
// is malformed: nullopt.
std::optional<std::vector<Record>> ReadCsv(const std::string& text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    std::size_t k = 0;
    while (k < text.size()) {
        // A quote opens a quoted section only at the start of a field; once the field has content,
        // a quote reaches the malformed branch below.
        if (text[k] == '"' && field.empty()) {
            // Inside quotes every byte is copied, commas, CR and LF included; "" becomes one
            // quote, a lone quote closes the section, and running off the end before it closes is
            // malformed.
            for (++k;; ++k) {
                if (k >= text.size()) return std::nullopt;
                if (text[k] == '"') {
                    if (k + 1 < text.size() && text[k + 1] == '"') {
                        field += '"';
                        ++k;
                    } else {
                        ++k;
                        break;
                    }
                } else {
                    field += text[k];
                }
            }
        }
        // The text may end right after a closing quote; the tail code below then stores that last
        // field.
        if (k >= text.size()) break;
        const char c = text[k];
        if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            ++k;
        } else if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            k += 2;
        } else if (c == '\r' || c == '\n' || c == '"') {
            return std::nullopt;
        } else {
            field += c;
            ++k;
        }
    }
    // Keeps a last record that lacks its CRLF; after a final CRLF both are empty, so "a\r\nb\r\n"
    // reads as two records, not three.
    if (!field.empty() || !record.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

// strtod must consume the whole text; for "" it leaves end at the start, which also equals the
// end, so emptiness has to be checked on its own.
bool IsNumber(const std::string& text) {
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

// Every run in this file sets LC_ALL=C, so both outputs write decimal points.
const RunOptions kCLocale = InLocale("C");

struct CsvCase {
    const char* name;
    std::vector<std::string> args;
    std::size_t rows;
};

class CsvOutput : public testing::TestWithParam<CsvCase> {};

// The rows are the point lines of the plain output, field for field.
TEST_P(CsvOutput, HoldsTheHeaderAndThePointsOfThePlainOutput) {
    std::vector<std::string> args = GetParam().args;
    const ProgramRun plain = RunLinesweep(args, kCLocale);
    args.push_back("--csv");
    const ProgramRun csv = RunLinesweep(args, kCLocale);
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");

    const auto records = ReadCsv(csv.out);
    ASSERT_TRUE(records) << csv.out;
    // One header record plus one record per point.
    ASSERT_EQ(records->size(), GetParam().rows + 1);
    EXPECT_EQ(records->front(), (Record{"f_Hz", "amplitude", "phase_rad"}));

    const std::vector<std::string> lines = Lines(plain.out);
    // The point lines are the last `rows` lines, so any summary above them is skipped: the coaxial
    // run has 6 summary lines and 100 points, giving firstPoint 6; the circular run has no
    // summary, giving 0.
    const std::size_t firstPoint = lines.size() - GetParam().rows;
    for (std::size_t k = 1; k < records->size(); ++k) {
        const Record& row = (*records)[k];
        ASSERT_EQ(row.size(), 3u);
        for (const std::string& field : row) EXPECT_TRUE(IsNumber(field)) << field;
        // Record k, counted from 1 after the header, pairs with plain line firstPoint + k - 1.
        EXPECT_EQ(row[0] + "\t" + row[1] + "\t" + row[2], lines[firstPoint + k - 1]);
    }
}

// The name generator turns each case's name into the test name.
INSTANTIATE_TEST_SUITE_P(Linesweep, CsvOutput,
                         testing::Values(CsvCase{"Circular",
                                                 {"circular", "--metal", "0", "--lambda-max",
                                                  worked::circular::kLambdaMax, "--lambda-min",
                                                  worked::circular::kLambdaMin},
                                                 worked::circular::kPoints},
                                         CsvCase{"Coaxial", {"coaxial"}, worked::coaxial::kPoints},
                                         CsvCase{"Rectangular", {"rectangular"}, worked::rectangular::kPoints}),
                         [](const auto& info) { return std::string(info.param.name); });

// With --points -100 the sweep fails after one point: exit 1, the error on stderr, and stdout
// still a valid CSV holding the header and that one point.
TEST(Linesweep, CsvOfAFailedRunHoldsThePointsBeforeTheError) {
    const ProgramRun run = RunLinesweep({"coaxial", "--points", "-100", "--csv"}, kCLocale);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "Invalid floating point operation.\n");
    const auto records = ReadCsv(run.out);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->size(), 2u);
}

// The Russian locale that the build compiles into its own folder: its
// decimal separator is ",".
RunOptions InCommaLocale() {
    RunOptions options = InLocale("ru_RU.UTF-8");
    // LOCPATH tells glibc to look for locales in this folder; Environment() puts it beside LC_ALL
    // and replaces any inherited value.
    options.environment.push_back(std::string("LOCPATH=") + TEST_LOCALE_PATH);
    return options;
}

// The text with its decimal points written as commas.
std::string WithComma(std::string text) {
    // Replaces every '.', so it is used only on numeric texts.
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

Record RecordOf(const worked::PointTexts& p) { return {p.frequency, p.amplitude, p.phase}; }

// The plain output follows the locale and writes commas, the CSV rows keep the worked texts with
// points, and circular field values typed with commas are accepted.
TEST(Linesweep, CommaLocaleWritesCommasButCsvKeepsPoints) {
    const RunOptions comma = InCommaLocale();

    const ProgramRun plain = RunLinesweep({"coaxial"}, comma);
    const worked::PointTexts& first = worked::coaxial::kFirst;
    EXPECT_EQ(Lines(plain.out).at(0), "Fmax:\t" + WithComma(worked::coaxial::kSummary[0]));
    EXPECT_EQ(Lines(plain.out).at(6),
              WithComma(std::string(first.frequency) + "\t" + first.amplitude + "\t" + first.phase));

    const ProgramRun csv = RunLinesweep({"coaxial", "--csv"}, comma);
    const auto records = ReadCsv(csv.out);
    ASSERT_TRUE(records);
    // The header plus the 100 coaxial points.
    ASSERT_EQ(records->size(), 101u);
    EXPECT_EQ((*records)[1], RecordOf(first));

    // The circular fields are read with the same separator.
    const ProgramRun circular =
        RunLinesweep({"circular", "--metal", "0", "--lambda-max", WithComma(worked::circular::kLambdaMax),
                      "--lambda-min", WithComma(worked::circular::kLambdaMin), "--csv"},
                     comma);
    EXPECT_EQ(circular.status, 0) << circular.err;
    EXPECT_EQ(ReadCsv(circular.out)->at(1), RecordOf(worked::circular::kFirst));
}

}  // namespace
