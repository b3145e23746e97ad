// Axis units: the prefix a frequency axis chooses for the range on view, the
// titles, and numbers written with the memos' digits in a prefixed unit.
#include "qtshared/charts/axis_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "tests/common/separator_guard.h"
#include "tests/qtshared/chart_probe.h"

namespace {

using qtshared::AxisQuantity;

TEST(AxisUnits, APrefixFitsTheLargestValueOnView) {
    const struct {
        double low, high;
        int power;
    } cases[] = {
        {0, 0, 0},
        {0.25, 0.5, 0},
        {1, 999.9999999999999, 0},
        {1, 1e3, 3},
        {-2e3, 10, 3},  // by magnitude
        {6.4e9, 6400000000.000001, 9},
        {999999999.9999999, 999999999.9999999, 6},  // just below a giga: no rounding up
        {1e9, 1e9, 9},
        {1, 1e15, 12},
        {1e20, 1e21, 12},  // no prefix above tera
        {-INFINITY, INFINITY, 12},
    };
    for (const auto& c : cases) EXPECT_EQ(qtshared::PrefixPower(c.low, c.high), c.power) << c.low << " " << c.high;
}

TEST(AxisUnits, TitlesNameTheQuantityAndThePrefixedUnit) {
    const AxisQuantity f = qtshared::FrequencyQuantity();
    EXPECT_EQ(qtshared::AxisTitle(f, 0), QStringLiteral("f, Гц"));
    EXPECT_EQ(qtshared::AxisTitle(f, 3), QStringLiteral("f, кГц"));
    EXPECT_EQ(qtshared::AxisTitle(f, 6), QStringLiteral("f, МГц"));
    EXPECT_EQ(qtshared::AxisTitle(f, 9), QStringLiteral("f, ГГц"));
    EXPECT_EQ(qtshared::AxisTitle(f, 12), QStringLiteral("f, ТГц"));
    EXPECT_EQ(qtshared::AxisTitle({QStringLiteral("α"), QStringLiteral("Нп/м")}, 0), QStringLiteral("α, Нп/м"));
    EXPECT_EQ(qtshared::AxisTitle({QStringLiteral("A"), QString()}, 0), QStringLiteral("A"));
}

// The memo's digits with the point moved: read back with the power put
// back, the text is the memo line's number exactly.
TEST(AxisUnits, NumbersInAPrefixedUnitKeepTheMemosDigits) {
    const struct {
        double value;
        int power;
        const char* text;
    } cases[] = {
        {6400000000.5, 9, "6,4000000005"},
        {6400000000.0, 9, "6,4"},
        {8269899999.999994, 9, "8,26989999999999"},
        {-2608695652.17391, 9, "-2,60869565217391"},
        {1e7, 9, "0,01"},
        {123456.789, 3, "123,456789"},
        {0.5, 0, "0,5"},
        {1.5e15, 12, "1500"},
        {1.5e27, 12, "1,5E15"},         // still beyond fixed notation
        {9.99999e-5, 0, "9,99999E-5"},  // as the memo writes it
        {1234.5, 12, "1,2345E-9"},      // below 10^-4 of the unit: the exponent form
        {0, 9, "0"},
    };
    SeparatorGuard comma(',');
    for (const auto& c : cases) {
        const QString text = qtshared::GeneralTextInUnit(c.value, c.power);
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.value;
        const std::string memo = common::FormatDouble(c.value, ',');
        EXPECT_EQ(common::ReadStrict(LabelInBaseUnit(text, c.power).toStdString()).value(),
                  common::ReadStrict(memo).value())
            << text.toStdString() << " against " << memo;
    }
}

TEST(AxisUnits, AQuantityTextSaysValueAndUnit) {
    SeparatorGuard point('.');
    EXPECT_EQ(qtshared::QuantityText(qtshared::FrequencyQuantity(), 9, 6400000000.5),
              QStringLiteral("f = 6.4000000005 ГГц"));
    EXPECT_EQ(qtshared::QuantityText({QStringLiteral("α"), QStringLiteral("Нп/м")}, 0, 0.0059178583959),
              QStringLiteral("α = 0.0059178583959 Нп/м"));
    EXPECT_EQ(qtshared::QuantityText({QStringLiteral("АЧХ"), QString()}, 0, 2.5e-5), QStringLiteral("АЧХ = 2.5E-5"));
}

}  // namespace
