// The lenient reading: "." only, digits read so far on malformed text, and the
// position where the reading stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/common/error_kind.h"
#include "common/extended.h"
#include "common/number_text.h"
#include "tests/common/separator_guard.h"

namespace {

using common::Ext;
using common::ReadLenient;

struct LenientCase {
    const char* text;
    // The value for malformed text is the mantissa digits read so far as a whole number, with
    // sign, point and exponent dropped: "12.5x" gives 125, "-3x" gives 3.
    long double value;
    // Zero when the whole text is read; otherwise the 1-based place of the first refused
    // character, so "12.5x" stops at the 'x' (5) and "" gives 1, one past its end.
    std::size_t position;
};

TEST(LenientReading, ValueAndPositionOfEachText) {
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    const LenientCase cases[] = {
        {"1.5E3", 1500, 0},
        {"  7", 7, 0},
        {"", 0, 1},
        {"1,5", 1, 2},
        {"0,5", 0, 2},
        {"12.5x", 125, 5},
        {"-3x", 3, 3},
        {"7 ", 7, 2},
        {"7.5 ", 75, 4},
        {"1e", 1, 3},
        {"1e5 ", 1, 4},
        {"2.5e", 25, 5},
        {"+", 0, 2},
        {"- 5", 0, 2},
        {"--5", 0, 2},
        {"abc", 0, 1},
        {".", 0, 0},
        {"-.", -0.0L, 0},
        {"e5", 0, 0},
        {"1e6000", kInf, 0},
        {"-1e6000", -kInf, 0},
        {"0e6000", kInf, 0},
        {"-2.5e-3", -0.0025L, 0},
        {"1e+2", 100, 0},
        {"   ", 0, 4},
        {"5.", 5, 0},
        {".5", 0.5L, 0},
        {"1.5e3.", 15, 6},
        {"1e-", 1, 4},
        {"1e+x", 1, 4},
        {"1.2.3", 12, 4},
        {" -1.5", -1.5L, 0},
    };
    for (const LenientCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        common::LenientResult result;
        // No text here raises: "1e6000" lies past the scale that overflows and reads as infinity
        // quietly.
        ASSERT_NO_THROW(result = ReadLenient(c.text));
        EXPECT_EQ(result.value.value(), c.value);
        // EXPECT_EQ holds 0 and -0 equal, so the sign bit is checked apart, which is what tells
        // "-." from ".".
        EXPECT_EQ(std::signbit(result.value.value()), std::signbit(c.value));
        EXPECT_EQ(result.position, c.position);
    }
}

TEST(LenientReading, IgnoresTheDecimalSeparatorSetting) {
    const SeparatorGuard comma(',');
    // One half as the program writes it under a comma setting reads back as 0.
    EXPECT_EQ(common::FormatGeneral(Ext(0.5L), common::DecimalSeparator()), "0,5");
    // The comma still stops the reading at the second character, leaving only the digit 0.
    EXPECT_EQ(ReadLenient("0,5").value.value(), 0);
    EXPECT_EQ(ReadLenient("0,5").position, 2u);
    EXPECT_EQ(ReadLenient("1.5").value.value(), 1.5L);
    EXPECT_EQ(ReadLenient("1.5").position, 0u);
}

TEST(LenientReading, OverflowWhileScalingRaisesButInfiniteScaleDoesNot) {
    EXPECT_EQ(ErrorOf([] { ReadLenient("1e5000"); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ReadLenient("-1e5000"); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ReadLenient("1e5119"); }), ErrorKind::Overflow);
    // Exponents 5000 to 5119 overflow while scaling; from 5120 the scale is infinite and no error
    // is raised.
    EXPECT_EQ(ErrorOf([] { ReadLenient("1e5120"); }), ErrorKind::None);
    // The digits themselves beyond the extended range.
    EXPECT_EQ(ErrorOf([] { ReadLenient(std::string(5000, '9')); }), ErrorKind::Overflow);
    // The 5000 nines overflow the accumulator before the 'x' is reached, so malformed text raises
    // too.
    EXPECT_EQ(ErrorOf([] { ReadLenient(std::string(5000, '9') + "x"); }), ErrorKind::Overflow);
    // Zero digits never overflow, however many.
    EXPECT_EQ(ReadLenient(std::string(6000, '0')).value.value(), 0);
}

TEST(LenientReading, StoringTheValueFollowsTheDoubleRange) {
    const common::LenientResult big = ReadLenient("1e400");
    EXPECT_EQ(big.position, 0u);
    common::Stored stored = Ext(5);
    // The store converts to double, and 1e400 is beyond its range, so it raises and leaves the
    // earlier 5 in place.
    EXPECT_EQ(ErrorOf([&] { stored = big.value; }), ErrorKind::Overflow);
    EXPECT_EQ(stored.value(), 5);

    const common::LenientResult tiny = ReadLenient("1e-400");
    EXPECT_EQ(tiny.position, 0u);
    // 1e-400 is below the smallest subnormal double and stores as zero without error.
    stored = tiny.value;
    EXPECT_EQ(stored.value(), 0);

    // A lenient infinity is stored, compared and written without error.
    stored = ReadLenient("1e6000").value;
    EXPECT_TRUE(std::isinf(stored.value()));
    // Comparing an infinity with a finite value does not raise.
    EXPECT_TRUE(Ext(stored) > Ext(1e300L));
    EXPECT_EQ(common::FormatGeneral(stored, common::DecimalSeparator()), "INF");
    stored = ReadLenient("-1e6000").value;
    EXPECT_EQ(common::FormatGeneral(stored, common::DecimalSeparator()), "-INF");
}

}  // namespace
