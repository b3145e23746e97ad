// Round ticks and their labels: the labels name the ticks' decimal values
// exactly, however many digits that takes, with the digits the step needs.
#include "qtshared/charts/round_ticks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using qtshared::RoundTickStep;
using qtshared::TicksInside;
using qtshared::TickStep;

TEST(RoundTicks, StepsAreOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        long double width;
        int intervals;
        TickStep step;
    } cases[] = {
        {10, 8, {2, 0}},          // 1.25 per interval
        {1, 5, {2, -1}},          // exactly 0.2
        {4.4L, 8, {1, 0}},        // 0.55 rounds up past 0.5
        {3.2e9L, 8, {5, 8}},      // a band of frequencies
        {1e-15L, 5, {2, -16}},    // a few doubles around 1
        {5e-300L, 1, {5, -300}},  // 5.000000001 counts as 5
    };
    for (const auto& c : cases) {
        const TickStep step = RoundTickStep(c.width, c.intervals);
        EXPECT_EQ(step.factor, c.step.factor) << static_cast<double>(c.width);
        EXPECT_EQ(step.power, c.step.power) << static_cast<double>(c.width);
    }
}

TEST(RoundTicks, LabelsNameTheMultiplesInsideTheRangeExactly) {
    const struct {
        long double low, high;
        TickStep step;
        int exponent;
        char separator;
        std::vector<std::string> labels;
    } cases[] = {
        {0.95L, 2.05L, {5, -1}, 0, ',', {"1,0", "1,5", "2,0"}},
        {-0.3L, 0.25L, {1, -1}, 0, '.', {"-0.3", "-0.2", "-0.1", "0.0", "0.1", "0.2"}},
        {6.4e9L, 9.6e9L, {1, 9}, 0, ',', {"7000000000", "8000000000", "9000000000"}},
        // Ticks a double apart and less: every digit written.
        {1,
         1.0000000000000006L,
         {2, -16},
         0,
         ',',
         {"1,0000000000000000", "1,0000000000000002", "1,0000000000000004", "1,0000000000000006"}},
        {-2.00000000000000005L,
         -1.99999999999999995L,
         {5, -17},
         0,
         '.',
         {"-2.00000000000000005", "-2.00000000000000000", "-1.99999999999999995"}},
        // The memos' exponent form; zero needs none.
        {1e-15L, 3.2e-14L, {1, -14}, -14, ',', {"1E-14", "2E-14", "3E-14"}},
        {-2e-16L, 2.5e-16L, {2, -16}, -16, ',', {"-2E-16", "0", "2E-16"}},
        {1.00000000000005e300L,
         1.0000000000002e300L,
         {5, 286},
         300,
         ',',
         {"1,00000000000005E300", "1,00000000000010E300", "1,00000000000015E300", "1,00000000000020E300"}},
        {2e-17L, 9e-17L, {2, -17}, -16, '.', {"0.2E-16", "0.4E-16", "0.6E-16", "0.8E-16"}},
        // Multiples too far from zero to count exactly: none.
        {1e20L, 1.000001e20L, {1, 0}, 20, ',', {}},
    };
    for (const auto& c : cases) {
        const std::vector<qtshared::Tick> ticks = TicksInside(c.low, c.high, c.step, c.exponent, c.separator);
        std::vector<std::string> labels;
        for (const qtshared::Tick& tick : ticks) {
            labels.push_back(tick.label);
            EXPECT_GE(tick.value, c.low - (c.high - c.low) * 1e-9L) << tick.label;
            EXPECT_LE(tick.value, c.high + (c.high - c.low) * 1e-9L) << tick.label;
        }
        EXPECT_EQ(labels, c.labels) << static_cast<double>(c.low);
    }
}

TEST(RoundTicks, ATicksValueIsItsLabelRounded) {
    for (const qtshared::Tick& tick : TicksInside(1, 1.0000000000000011L, {1, -16}, 0, '.'))
        EXPECT_EQ(tick.value, std::strtold(tick.label.c_str(), nullptr)) << tick.label;
    for (const qtshared::Tick& tick : TicksInside(-3.3e-300L, -3.2e-300L, {2, -302}, -300, '.'))
        EXPECT_EQ(tick.value, std::strtold(tick.label.c_str(), nullptr)) << tick.label;
}

}  // namespace

namespace {

// Labels in a prefixed unit (units of 10^unitPower) name the same decimal
// values as in the base unit: read with the power put back, each gives its
// tick's value exactly, from hertz to terahertz and a few doubles wide.
TEST(RoundTicks, LabelsInAPrefixedUnitNameTheSameValues) {
    const struct {
        long double low, high;
        TickStep step;
        int unitPower;
        std::vector<std::string> labels;
    } cases[] = {
        {1, 9, {2, 0}, 0, {"2", "4", "6", "8"}},
        {2e3L, 9.5e3L, {2, 3}, 3, {"2", "4", "6", "8"}},
        {1.5e6L, 1.75e6L, {5, 4}, 6, {"1,50", "1,55", "1,60", "1,65", "1,70", "1,75"}},
        {6.4e9L, 9.6e9L, {1, 9}, 9, {"7", "8", "9"}},
        {6400000000.46L,
         6400000000.52L,
         {2, -2},
         9,
         {"6,40000000046", "6,40000000048", "6,40000000050", "6,40000000052"}},
        {6400000000.0L,
         6400000000.0000024L,
         {1, -6},
         9,
         {"6,400000000000000", "6,400000000000001", "6,400000000000002"}},
        {1e12L, 1e15L, {5, 14}, 12, {"500", "1000"}},
        {1e15L - 2.5L, 1e15L, {1, 0}, 12, {"999,999999999998", "999,999999999999", "1000,000000000000"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> labels;
        for (const qtshared::Tick& tick : TicksInside(c.low, c.high, c.step, 0, ',', c.unitPower)) {
            labels.push_back(tick.label);
            std::string text = tick.label;
            if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
            text += 'E' + std::to_string(c.unitPower);
            EXPECT_EQ(std::strtold(text.c_str(), nullptr), tick.value) << tick.label;
        }
        EXPECT_EQ(labels, c.labels) << static_cast<double>(c.low);
    }
}

}  // namespace
