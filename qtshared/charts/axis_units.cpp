/*
 * Writes axis titles and readout values in a unit with a decimal prefix. PrefixPower picks the
 * prefix's power of ten from the larger magnitude of a range. PrefixedUnit and AxisTitle put that
 * prefix on the unit for a title. GeneralTextInUnit rewrites the general number text of a value
 * with its point moved by that power, keeping its digits, and QuantityText joins symbol, that text
 * and the prefixed unit into one readout.
 */
#include "qtshared/charts/axis_units.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/decimal_separator.h"
#include "common/number_text.h"

namespace qtshared {
namespace {

// The general text's exponent form starts below 10^-4 and from 10^15.
constexpr int kLowestFixedExponent = -3;
// Both bounds are exponents e of the 0.d1d2… × 10^e form used below: e = -3 holds values from
// 10^-4, e = 15 values below 10^15.
constexpr int kHighestFixedExponent = 15;

}  // namespace

AxisQuantity FrequencyQuantity() { return {QStringLiteral("f"), QStringLiteral("Гц"), true}; }

int PrefixPower(double low, double high) {
    const double widest = std::max(std::abs(low), std::abs(high));
    // NaN and magnitudes under 1000 keep the bare unit; infinity and anything from 10^12 take the
    // 12 prefix.
    if (!(widest >= 1e3)) return 0;
    if (!(widest < 1e12)) return 12;
    // For 6.4e9: log10 is 9.81, divided by 3 is 3.27, floored to 3, giving 9.
    int power = 3 * static_cast<int>(std::floor(std::log10(widest) / 3));
    // log10 rounds up just below a power of ten.
    if (widest < std::pow(10.0, power)) power -= 3;
    return power;
}

QString PrefixedUnit(const QString& unit, int power) {
    switch (power) {
        case 3:
            return u'к' + unit;
        case 6:
            return u'М' + unit;
        case 9:
            return u'Г' + unit;
        case 12:
            return u'Т' + unit;
        default:
            return unit;
    }
}

QString AxisTitle(const AxisQuantity& quantity, int power) {
    if (quantity.unit.isEmpty()) return quantity.symbol;
    return quantity.symbol + QStringLiteral(", ") + PrefixedUnit(quantity.unit, power);
}

QString GeneralTextInUnit(double value, int power) {
    const char separator = common::DecimalSeparator();
    const std::string text = common::FormatDouble(value, separator);
    // Power 0, zero and non-finite values need no moving, so the general text is returned
    // unchanged.
    if (power == 0 || value == 0 || !std::isfinite(value)) return QString::fromStdString(text);
    // The text as digits d1 d2 ... and an exponent e: 0.d1d2... × 10^e.
    std::string digits;
    int exponent = 0;
    std::size_t k = text[0] == '-' ? 1 : 0;
    const std::size_t e = text.find('E');
    int beforePoint = 0;
    bool afterPoint = false;
    for (; k < std::min(e, text.size()); ++k) {
        if (text[k] == separator) {
            afterPoint = true;
        } else if (digits.empty() && text[k] == '0') {
            if (afterPoint) --exponent;  // a leading zero after the point
        } else {
            digits += text[k];
            if (!afterPoint) ++beforePoint;
        }
    }
    // Zeros of the integer part before the first digit never occur; those
    // after it count as places before the point.
    if (e == std::string::npos) {
        const std::size_t point = text.find(separator);
        const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
        // "6400000000,5" has a ten-character integer part, so exponent is 10; less power 9 it
        // becomes 1 and gives "6,4000000005".
        if (beforePoint > 0) exponent = static_cast<int>(integerEnd - (text[0] == '-' ? 1 : 0));
    } else {
        // Scientific text d1,d2…E n equals 0,d1d2… × 10^(n+1).
        exponent = std::stoi(text.substr(e + 1)) + 1;
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    exponent -= power;
    // Written again as the general text writes 0.d1d2... × 10^exponent.
    std::string out = value < 0 ? "-" : "";
    const int count = static_cast<int>(digits.size());
    if (exponent > kHighestFixedExponent || exponent < kLowestFixedExponent) {
        out += digits[0];
        if (count > 1) out += separator + digits.substr(1);
        // Scientific form has one digit before the point, hence exponent - 1: text "1,5E-5" at
        // power 3 has exponent -7 and gives "1,5E-8".
        out += 'E' + std::to_string(exponent - 1);
    } else if (exponent <= 0) {
        out += '0';
        out += separator;
        out.append(static_cast<std::size_t>(-exponent), '0');
        out += digits;
    } else {
        // Missing digits become zeros: 6400000000 at power 3 has digits "64" and exponent 7,
        // giving "6400000".
        for (int d = 0; d < exponent; ++d) out += d < count ? digits[static_cast<std::size_t>(d)] : '0';
        if (count > exponent) out += separator + digits.substr(static_cast<std::size_t>(exponent));
    }
    return QString::fromStdString(out);
}

QString QuantityText(const AxisQuantity& quantity, int power, double value) {
    QString text = quantity.symbol + QStringLiteral(" = ") + GeneralTextInUnit(value, power);
    if (!quantity.unit.isEmpty()) text += u' ' + PrefixedUnit(quantity.unit, power);
    return text;
}

}  // namespace qtshared
