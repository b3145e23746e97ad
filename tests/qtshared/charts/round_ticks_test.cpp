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
