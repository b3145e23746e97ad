#pragma once
// Conversions between field text and numbers.
#include <cstddef>
#include <string>
#include <string_view>

#include "common/extended.h"

namespace common {

// The strict reading: optional blanks, sign, digits with the process decimal
// separator, optional exponent, optional blanks, nothing else. Any other text,
// or a magnitude beyond the extended range, throws EConvertError naming the
// whole text as passed.
Ext ReadStrict(std::string_view text);

struct LenientResult {
    Ext value;
    // 0 on success; otherwise the 1-based place of the character where the
    // reading stopped (one past the last character at the end of the text).
    std::size_t position = 0;
};

// The lenient reading: "." is the only decimal mark and malformed text never
// fails; it yields the digits read so far. Throws EOverflow when the digits or
// the scaling leave the extended range (a scale of 10^5120 or more gives +∞).
LenientResult ReadLenient(std::string_view text);

// Longest text FormatGeneral can produce ("-1.23456789012346E-4951" and the like).
constexpr std::size_t kFormatGeneralMax = 32;

// The general number text: at most 15 significant digits, rounded in two
// stages (to 18 digits, then by the 16th digit alone), trailing zeros dropped,
// fixed notation from 0.0001 up to below 10^15, exponent notation otherwise,
// with `separator` as the decimal mark (the windows and the text output pass
// the locale's, CSV passes "."). Writes into `out` (at least
// kFormatGeneralMax chars) and returns the length.
std::size_t FormatGeneral(Ext value, char separator, char* out);
std::string FormatGeneral(Ext value, char separator);

// The same for a stored double, widened exactly: what every output shows.
std::size_t FormatDouble(double value, char separator, char* out);
std::string FormatDouble(double value, char separator);

}  // namespace common
