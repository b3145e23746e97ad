// Each option lands in its own field and nowhere else.
#include "linesweep/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using linesweep::ParseCommandLine;
using linesweep::SweepRequest;

// Returns the SweepRequest alternative of the parser's variant result; if the parser returned any
// other alternative, std::get throws std::bad_variant_access and the calling test fails.
SweepRequest Parse(std::vector<std::string_view> args) { return std::get<SweepRequest>(ParseCommandLine(args)); }

// Pairs an option spelling with a pointer to the std::string member it should set, so one loop can
// read or compare any field through the table.
struct LineField {
    std::string_view option;
    std::string calculations::LineFields::*member;
};

// The nine options that the coaxial and rectangular commands share; an option left out of this
// table is checked by neither loop below.
constexpr LineField kLineFields[] = {
    {"--points", &calculations::LineFields::points},
    {"--amplitude", &calculations::LineFields::amplitude},
    {"--length", &calculations::LineFields::length},
    {"--a", &calculations::LineFields::a},
    {"--b", &calculations::LineFields::b},
    {"--lambda-min", &calculations::LineFields::lambdaMin},
    {"--lambda-max", &calculations::LineFields::lambdaMax},
    {"--conductivity", &calculations::LineFields::conductivity},
    {"--pulse", &calculations::LineFields::pulse},
};

// For each command, every option is set to "X" in turn, and that field alone must differ from the
// command's defaults; every other field must keep its default text.
TEST(CommandLine, EachLineOptionSetsOnlyItsField) {
    for (const auto& [command, defaults] : {std::pair{"coaxial", calculations::CoaxialDefaults()},
                                            std::pair{"rectangular", calculations::RectangularDefaults()}}) {
        for (const LineField& field : kLineFields) {
            const SweepRequest request = Parse({command, field.option, "X"});
            for (const LineField& other : kLineFields) {
                // Rows are told apart by address, not by spelling, so exactly one row per pass
                // expects "X".
                const std::string expected = &other == &field ? "X" : defaults.*other.member;
                EXPECT_EQ(request.line.*other.member, expected)
                    << command << " " << field.option << " → " << other.option;
            }
            // Setting a line field must never switch the --csv flag on.
            EXPECT_FALSE(request.csv);
        }
    }
}

struct CircularField {
    std::string_view option;
    std::string calculations::CircularFields::*member;
};

// The circular command's own field set, with --radius and without --points, --a, --b,
// --conductivity or --pulse.
constexpr CircularField kCircularFields[] = {
    {"--length", &calculations::CircularFields::length},
    {"--amplitude", &calculations::CircularFields::amplitude},
    {"--radius", &calculations::CircularFields::radius},
    {"--lambda-max", &calculations::CircularFields::lambdaMax},
    {"--lambda-min", &calculations::CircularFields::lambdaMin},
};

TEST(CommandLine, EachCircularOptionSetsOnlyItsField) {
    const calculations::CircularFields defaults = calculations::CircularDefaults();
    for (const CircularField& field : kCircularFields) {
        const SweepRequest request = Parse({"circular", field.option, "X"});
        for (const CircularField& other : kCircularFields) {
            const std::string expected = &other == &field ? "X" : defaults.*other.member;
            EXPECT_EQ(request.circular.*other.member, expected) << field.option << " → " << other.option;
        }
        // Without --metal the index stays -1, and setting a text field leaves it there.
        EXPECT_EQ(request.circular.metalIndex, -1);
    }
}

// The index is stored as the integer given, -1 included; range checks on larger values are not
// part of this test.
TEST(CommandLine, MetalIndexIsTakenAsGiven) {
    for (const int index : {-1, 0, 1, 2}) {
        const std::string text = std::to_string(index);
        EXPECT_EQ(Parse({"circular", "--metal", text}).circular.metalIndex, index);
    }
}

// Covers both "--opt=value" and "--opt value", a split at the first '=' only ("a=b" is kept
// whole), empty values, a following token taken as the value even when it looks like an option
// ("--csv"), and the last repeat winning with its spaces kept.
TEST(CommandLine, ValueForms) {
    const struct {
        std::vector<std::string_view> args;
        std::string length;
    } cases[] = {
        {{"coaxial", "--length=-5"}, "-5"},
        {{"coaxial", "--length", "-5"}, "-5"},
        {{"coaxial", "--length="}, ""},
        {{"coaxial", "--length", ""}, ""},
        {{"coaxial", "--length=a=b"}, "a=b"},
        {{"coaxial", "--length", "--csv"}, "--csv"},
        {{"coaxial", "--length", "1", "--length", " 2 "}, " 2 "},
    };
    // The last argument is printed so a failing case can be identified.
    for (const auto& c : cases) EXPECT_EQ(Parse(c.args).line.length, c.length) << c.args.back();
    // When "--csv" is taken as the value of --length, the flag stays off; placed before the
    // option, it sets the flag.
    EXPECT_FALSE(Parse({"coaxial", "--length", "--csv"}).csv);
    EXPECT_TRUE(Parse({"coaxial", "--csv", "--length", "1"}).csv);
}

// The default is 10,000,000 for all three commands, and the upper end is INT64_MAX with leading
// zeros allowed.
TEST(CommandLine, PointLimitIsAPositiveWholeNumber) {
    for (const char* command : {"circular", "coaxial", "rectangular"})
        EXPECT_EQ(Parse({command}).maxPoints, 10000000) << command;

    const struct {
        std::string_view text;
        std::int64_t limit;
    } accepted[] = {
        {"1", 1},
        {"5", 5},
        {"10000000", 10000000},
        {"20000000", 20000000},
        {"007", 7},
        {"9223372036854775807", INT64_MAX},
    };
    for (const auto& c : accepted) {
        EXPECT_EQ(Parse({"coaxial", "--max-points", c.text}).maxPoints, c.limit) << c.text;
        // Each accepted text is tried in both value forms, on two different commands.
        EXPECT_EQ(Parse({"circular", "--max-points=" + std::string(c.text)}).maxPoints, c.limit) << c.text;
    }

    // Signs, fractions, exponents, surrounding blanks, digit grouping, hex and anything past the
    // int64 range are all refused.
    const std::string_view refused[] = {
        "0",
        "-5",
        "-0",
        "+5",
        "1.5",
        "1e6",
        "abc",
        "",
        " 5",
        "5 ",
        "10,000",
        "0x10",
        "9223372036854775808",  // one beyond the 64-bit range
        "99999999999999999999999",
    };
    // A refused text must throw linesweep::UsageError; ADD_FAILURE runs only if Parse returned,
    // and the message must quote the text verbatim, including "" and texts with spaces.
    for (const std::string_view text : refused) {
        try {
            Parse({"rectangular", "--max-points", text});
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const linesweep::UsageError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "--max-points takes a positive whole number, not '" + std::string(text) + "'");
        }
    }
}

// The accepted range is 1 to 256 inclusive; 0 is the unset default.
TEST(CommandLine, JobsIsAWholeNumberFromOneTo256) {
    for (const char* command : {"circular", "coaxial", "rectangular"})
        EXPECT_EQ(Parse({command}).jobs, 0) << command;  // one per core
    EXPECT_EQ(Parse({"coaxial", "--jobs", "1"}).jobs, 1);
    EXPECT_EQ(Parse({"circular", "--jobs=4"}).jobs, 4);
    EXPECT_EQ(Parse({"rectangular", "--jobs", "256"}).jobs, 256);

    // Covers one below and one above the range, signs, a fraction, an empty text, a word, and a
    // number too large for an int.
    for (const std::string_view text : {"0", "257", "-1", "+2", "2.0", "", "two", "99999999999999999999"}) {
        try {
            Parse({"coaxial", "--jobs", text});
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const linesweep::UsageError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "--jobs takes a whole number from 1 to 256, not '" + std::string(text) + "'");
        }
    }
}

}  // namespace
