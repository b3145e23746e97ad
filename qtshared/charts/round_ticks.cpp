#include "qtshared/charts/round_ticks.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace qtshared {
namespace {

// Multiples this far from zero still count exactly in 64 bits, times 5.
constexpr long double kLargestMultiple = 1e17L;

// The decimal text of multiple × 10^power written times 10^exponent.
std::string LabelText(std::int64_t multiple, int power, int exponent, char separator) {
    // Zero needs no power of ten.
    if (multiple == 0 && exponent != 0) return "0";
    std::string digits = std::to_string(multiple < 0 ? -multiple : multiple);
    const int decimals = exponent - power;
    if (decimals <= 0) {
        if (multiple != 0) digits.append(static_cast<std::size_t>(-decimals), '0');
    } else {
        if (digits.size() <= static_cast<std::size_t>(decimals))
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, separator);
    }
    if (multiple < 0) digits.insert(0, 1, '-');
    if (exponent != 0) digits += 'E' + std::to_string(exponent);
    return digits;
}

// multiple × 10^power, correctly rounded.
long double DecimalValue(std::int64_t multiple, int power) {
    const std::string text = std::to_string(multiple) + 'E' + std::to_string(power);
    return std::strtold(text.c_str(), nullptr);
}

}  // namespace

TickStep RoundTickStep(long double width, int intervals) {
    const long double raw = width / intervals;
    int power = static_cast<int>(std::floor(std::log10(raw)));
    const long double norm = raw / std::pow(10.0L, power) * (1 - 1e-9L);  // 5.000000001 counts as 5
    if (norm > 5) return {1, power + 1};
    return {norm <= 1 ? 1 : norm <= 2 ? 2 : 5, power};
}

std::vector<Tick> TicksInside(long double low, long double high, TickStep step, int exponent, char separator,
                              int unitPower) {
    std::vector<Tick> ticks;
    const long double interval = step.factor * std::pow(10.0L, step.power);
    const long double first = std::ceil(low / interval), last = std::floor(high / interval);
    if (!(first <= last + 1) || std::abs(first) > kLargestMultiple || std::abs(last) > kLargestMultiple ||
        last - first > 1000)
        return ticks;
    // The quotients may be a rounding off: one multiple more on either side,
    // then each tested by its exact value.
    const long double slack = (high - low) * 1e-9L;
    for (auto k = static_cast<std::int64_t>(first) - 1; k <= static_cast<std::int64_t>(last) + 1; ++k) {
        const std::int64_t multiple = k * step.factor;
        const long double value = DecimalValue(multiple, step.power);
        if (value < low - slack || value > high + slack) continue;
        ticks.push_back({value, LabelText(multiple, step.power - unitPower, exponent, separator)});
    }
    return ticks;
}

}  // namespace qtshared
