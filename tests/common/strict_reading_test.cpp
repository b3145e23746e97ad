// The strict reading of field text: what it accepts, the values it gives, and
// the exact conversion message for what it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/common/error_kind.h"
#include "common/extended.h"
#include "common/number_text.h"
#include "tests/common/separator_guard.h"

namespace {

using common::EConvertError;
using common::Ext;
using common::ReadStrict;

std::string ConvertMessage(const std::string& text) {
    try {
        ReadStrict(text);
    } catch (const EConvertError& e) {
        return e.message();
    }
    return "(no error)";
}

struct StrictCase {
    const char* text;
    long double value;
};

void ExpectReads(const StrictCase& c) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    long double value = 0;
    ASSERT_NO_THROW(value = ReadStrict(c.text).value());
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
}

void ExpectRefused(const std::string& text) {
    SCOPED_TRACE("text \"" + text + "\"");
    EXPECT_EQ(ConvertMessage(text), "'" + text + "' is not a valid floating point value");
}

TEST(StrictReading, AcceptsWellFormedTextWithPoint) {
    const SeparatorGuard point('.');
    const StrictCase cases[] = {
        {"1.5", 1.5L},
        {"  7  ", 7},
        {"-2.5e-3", -0.0025L},
        {"1E+2", 100},
        {"5.", 5},
        {".5", 0.5L},
        {".", 0},
        {"-.", -0.0L},
        {"1e", 1},
        {"1e+", 1},
        {"+3", 3},
        {"0", 0},
        {"-0", -0.0L},
        {"007.250", 7.25L},
        {"1e-0", 1},
        {"2.5E1", 25},
        {".e5", 0},
        {"1e0000000000003", 1000},                      // leading zeros of the exponent do not count towards 500
        {"123456789012345678", 123456789012345678.0L},  // 18 digits fit the accumulator exactly
        // Around 2^64, where accumulating digits starts to round (ties to even).
        {"18446744073709551615", 18446744073709551615.0L},
        {"18446744073709551617", 18446744073709551616.0L},
        {"18446744073709551619", 18446744073709551620.0L},
        {"1844674407370955161.9e1", 18446744073709551620.0L},
    };
    for (const StrictCase& c : cases) ExpectReads(c);
}

TEST(StrictReading, RefusesMalformedTextNamingItExactly) {
    const SeparatorGuard point('.');
    EXPECT_EQ(ConvertMessage("1,5"), "'1,5' is not a valid floating point value");
    EXPECT_EQ(ConvertMessage(""), "'' is not a valid floating point value");
    EXPECT_EQ(ConvertMessage(" 1,5 "), "' 1,5 ' is not a valid floating point value");
    for (const char* text :
         {"+",    "-",    "abc",  "1 000", "\t5",   "5\t",  " ",  "e5",  "-e5", "+-5",    "--5",     "- 5",
          "1.5.", "1..5", "1e5e", "1e5.",  "1e--5", "0x10", "1,", "INF", "NAN", "1e5000", "1e-5000", "1e4999"})
        ExpectRefused(text);
}

TEST(StrictReading, NegativeZeroIsWrittenBackAsZero) {
    const SeparatorGuard point('.');
    const Ext value = ReadStrict("-.");
    EXPECT_TRUE(std::signbit(value.value()));
    EXPECT_EQ(common::FormatGeneral(value, common::DecimalSeparator()), "0");
}

TEST(StrictReading, CommaSeparatorReplacesThePoint) {
    const SeparatorGuard comma(',');
    const StrictCase cases[] = {{"1,5", 1.5L}, {",5", 0.5L},          {"5,", 5},
                                {",", 0},      {"-2,5e-3", -0.0025L}, {" 12,25 ", 12.25L}};
    for (const StrictCase& c : cases) ExpectReads(c);
    for (const char* text : {"1.5", ".5", "1.5e3", "1,5,"}) ExpectRefused(text);
}

// Beyond the double range but inside the extended range: the reading succeeds
// and the store into a double variable is what fails.
TEST(StrictReading, MagnitudeBeyondDoubleFailsOnlyAtTheStore) {
    const SeparatorGuard point('.');
    for (const char* text : {"1e0500", "1e4932", "-1e4932", "1e309"}) {
        SCOPED_TRACE(text);
        Ext value;
        ASSERT_NO_THROW(value = ReadStrict(text));
        EXPECT_TRUE(std::isfinite(value.value()));
        common::Stored stored = Ext(5);
        try {
            stored = value;
            ADD_FAILURE() << "store did not fail";
        } catch (const common::EOverflow& e) {
            EXPECT_EQ(e.message(), "Floating point overflow");
        }
        EXPECT_EQ(stored.value(), 5);
    }
    EXPECT_NEAR(ReadStrict("1e0500").value() / 1e500L, 1.0L, 1e-18L);
    EXPECT_NEAR(ReadStrict("1e4932").value() / 1e4932L, 1.0L, 1e-18L);
}

TEST(StrictReading, BeyondTheExtendedRangeIsAConversionError) {
    const SeparatorGuard point('.');
    // The exponent takes digits while it is below 500: "4990" is taken whole.
    for (const char* text : {"1e4933", "-1e4933", "1e4990", "2e4932", "0.1e4934"}) ExpectRefused(text);
    // Digits beyond the extended range fail even when the exponent would bring
    // them back: the accumulator itself overflows.
    ExpectRefused("1" + std::string(4940, '0') + "e-4940");
    ExpectRefused(std::string(5000, '9'));
    // Just inside, the same construction reads back to about one.
    EXPECT_NEAR(ReadStrict("1" + std::string(4900, '0') + "e-4900").value(), 1.0L, 1e-14L);
}

TEST(StrictReading, TinyMagnitudesReadAndStoreAsZeroOrSubnormal) {
    const SeparatorGuard point('.');
    common::Stored stored = Ext(5);
    ASSERT_NO_THROW(stored = ReadStrict("1e-400"));
    EXPECT_EQ(stored.value(), 0);
    ASSERT_NO_THROW(stored = ReadStrict("1e-4990"));
    EXPECT_EQ(stored.value(), 0);
    ASSERT_NO_THROW(stored = ReadStrict("5e-324"));
    EXPECT_EQ(stored.value(), std::numeric_limits<double>::denorm_min());
    ASSERT_NO_THROW(stored = ReadStrict("0e4999"));
    EXPECT_EQ(stored.value(), 0);
}

// The digits are scaled in extended and the store rounds once more; for these
// texts the two roundings land one unit away from a correctly rounded reading.
TEST(StrictReading, RoundsTwiceThroughExtended) {
    const SeparatorGuard point('.');
    struct Case {
        const char* text;
        double stored;        // decimal → extended → double
        double one_rounding;  // decimal → double, as strtod gives it
    };
    const Case cases[] = {{"4.9706398511199823", 0x1.3e1ef69c304bep+2, 0x1.3e1ef69c304bfp+2},
                          {"0.1926136157209659", 0x1.8a7901e249710p-3, 0x1.8a7901e24970fp-3}};
    for (const Case& c : cases) {
        const common::Stored strict = ReadStrict(c.text);
        EXPECT_EQ(strict.value(), c.stored) << c.text;
        const common::Stored lenient = common::ReadLenient(c.text).value;
        EXPECT_EQ(lenient.value(), c.stored) << c.text;
    }
}

}  // namespace
