// The general number text: 15 digits by two-stage rounding, fixed or exponent
// notation, and the process decimal separator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "common/extended.h"
#include "common/number_text.h"
#include "tests/common/separator_guard.h"

namespace {

using common::Ext;
using common::FormatDouble;
using common::FormatGeneral;

struct FormatCase {
    double value;
    const char* text;  // as written with the separator "."
};

// Every value is a double, as the programs only ever write double variables.
const FormatCase kCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {1.0, "1"},
    {-2.5, "-2.5"},
    {0.1, "0.1"},
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {0.1 + 0.2, "0.3"},
    {300000000.0, "300000000"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.5, "1E15"},
    {1000000000000000.0, "1E15"},
    {999999999999999.0, "999999999999999"},
    {1234567890123456.0, "1.23456789012346E15"},
    {1234567890123445.0, "1.23456789012345E15"},  // the tie in the 16th digit goes up
    {0.8154851443714215, "0.815485144371422"},
    {0.001234, "0.001234"},
    {0.0001, "0.0001"},
    {0.00001, "1E-5"},
    {0.000099999999999999995, "0.0001"},
    {9.99999999999999e-5, "9.99999999999999E-5"},
    {1.5e-7, "1.5E-7"},
    {-4.25e-12, "-4.25E-12"},
    {1e300, "1E300"},
    {DBL_MAX, "1.79769313486232E308"},
    {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {DBL_MIN, "2.2250738585072E-308"},
    {6.283185307179586, "6.28318530717959"},
    {std::numeric_limits<double>::infinity(), "INF"},
    {-std::numeric_limits<double>::infinity(), "-INF"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    {-std::numeric_limits<double>::quiet_NaN(), "NAN"},
    // Two-stage rounding: the exact value ends in ...214.25, "%.15g" gives ...214.2.
    {54068588553214.25, "54068588553214.3"},
    {0.5, "0.5"},
    {100.0, "100"},
    {-1e21, "-1E21"},
    {123456789012345678.0, "1.23456789012346E17"},
    // Magnitudes where the first estimate of the decimal exponent is one too high.
    {0x1p-877, "9.9241610332961E-265"},
    {0x1p-681, "9.96719495109757E-206"},
};

std::string WithSeparator(std::string text, char separator) {
    std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

class FormatGeneralTable : public testing::TestWithParam<char> {};

TEST_P(FormatGeneralTable, WritesEachValueExactly) {
    const char separator = GetParam();
    const SeparatorGuard guard(separator);
    for (const FormatCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "value " << c.text);
        const std::string expected = WithSeparator(c.text, separator);
        EXPECT_EQ(FormatDouble(c.value, common::DecimalSeparator()), expected);
        // The buffer overload writes the same characters and nothing past them.
        char buffer[common::kFormatGeneralMax + 1];
        std::fill(std::begin(buffer), std::end(buffer), '#');
        const std::size_t length = FormatDouble(c.value, common::DecimalSeparator(), buffer);
        EXPECT_EQ(std::string(buffer, length), expected);
        EXPECT_TRUE(std::all_of(buffer + length, std::end(buffer), [](char ch) { return ch == '#'; }));
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, FormatGeneralTable, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                             return info.param == '.' ? std::string("Point") : std::string("Comma");
                         });

// Values of extended range, as the lenient reading can deliver before a store.
TEST(FormatGeneral, WritesExtendedMagnitudesBeyondTheDoubleRange) {
    EXPECT_EQ(FormatGeneral(Ext(1e400L), common::DecimalSeparator()), "1E400");
    EXPECT_EQ(FormatGeneral(Ext(-1e-400L), common::DecimalSeparator()), "-1E-400");
    EXPECT_EQ(FormatGeneral(Ext(LDBL_MAX), common::DecimalSeparator()), "1.18973149535723E4932");
    char buffer[common::kFormatGeneralMax];
    EXPECT_LE(FormatGeneral(Ext(-LDBL_MIN), common::DecimalSeparator(), buffer), common::kFormatGeneralMax);
}

TEST(FormatGeneral, SquareRootOfNegativeZeroIsWrittenAsZero) {
    const Ext root = common::Sqrt(Ext(-0.0L));
    EXPECT_TRUE(std::signbit(root.value()));
    EXPECT_EQ(FormatGeneral(root, common::DecimalSeparator()), "0");
}

}  // namespace
