#include "common/number_text.h"

#include <cstdint>
#include <cstring>
#include <limits>

#include "common/decimal_separator.h"
#include "common/scale_pow10.h"

namespace common {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digit accumulator of both readings: accumulator · 10 + digit for each
// digit, each operation rounded to extended (and checked). While the exact
// result is a whole number below 2^64 the extended operations are exact, so
// that stretch runs in a 64-bit integer, which gives the same value faster.
class DigitAccumulator {
public:
    void Add(char digit) {
        const unsigned d = static_cast<unsigned>(digit - '0');
        if (whole_) {
            if (integer_ <= (kMax - d) / 10) {
                integer_ = integer_ * 10 + d;
                return;
            }
            extended_ = Ext(static_cast<long double>(integer_));
            whole_ = false;
        }
        extended_ = extended_ * 10 + static_cast<int>(d);
    }
    Ext value() const { return whole_ ? Ext(static_cast<long double>(integer_)) : extended_; }

private:
    static constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    bool whole_ = true;
    std::uint64_t integer_ = 0;
    Ext extended_;
};

Ext ReadStrictOrThrowMath(std::string_view text) {
    const char separator = DecimalSeparator();
    const std::size_t n = text.size();
    std::size_t i = 0;
    auto fail = [&]() { throw EConvertError(std::string(text)); };

    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    DigitAccumulator accumulator;
    bool consumed = false;
    while (i < n && IsDigit(text[i])) {
        accumulator.Add(text[i++]);
        consumed = true;
    }
    std::int64_t fraction_digits = 0;
    if (i < n && text[i] == separator) {
        ++i;
        consumed = true;
        while (i < n && IsDigit(text[i])) {
            accumulator.Add(text[i++]);
            ++fraction_digits;
        }
    }
    if (!consumed) fail();

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative_exponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
        // Digits are taken while the exponent is below 500, so it stays under 5000.
        while (i < n && IsDigit(text[i]) && exponent < 500) exponent = exponent * 10 + (text[i++] - '0');
        if (negative_exponent) exponent = -exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) fail();

    const Ext value = ScalePow10(accumulator.value(), exponent - fraction_digits);
    return negative ? -value : value;
}

}  // namespace

Ext ReadStrict(std::string_view text) {
    try {
        return ReadStrictOrThrowMath(text);
    } catch (const EMathError&) {
        // An accumulator or a scaled value beyond the extended range.
        throw EConvertError(std::string(text));
    }
}

LenientResult ReadLenient(std::string_view text) {
    const std::size_t n = text.size();
    if (n == 0) return {0, 1};
    std::size_t i = 0;
    DigitAccumulator accumulator;
    // On failure the value is the bare digits read so far, without sign or point.
    auto fail = [&]() { return LenientResult{accumulator.value(), i + 1}; };

    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == n) return fail();

    std::int64_t fraction_digits = 0;
    // The exponent is accumulated as exponent · 10 + digit in 32 bits with
    // nothing to stop it: more than nine digits wrap around (modulo 2^32).
    std::uint32_t exponent_bits = 0;
    bool negative_exponent = false;
    while (i < n && IsDigit(text[i])) accumulator.Add(text[i++]);
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            accumulator.Add(text[i++]);
            ++fraction_digits;
        }
    }
    if (i < n) {
        if (text[i] != 'E' && text[i] != 'e') return fail();
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) negative_exponent = text[i++] == '-';
        if (i == n || !IsDigit(text[i])) return fail();
        while (i < n && IsDigit(text[i]))
            exponent_bits = exponent_bits * 10u + static_cast<std::uint32_t>(text[i++] - '0');
        if (i < n) return fail();
    }
    std::int64_t exponent = static_cast<std::int32_t>(exponent_bits);
    if (negative_exponent) exponent = -exponent;
    const Ext value = ScalePow10(accumulator.value(), exponent - fraction_digits);
    return {negative ? -value : value, 0};
}

namespace {

// The decimal digits of a finite non-zero |v|: up to 15 significant digits
// and E such that |v| ≈ 0.d1d2… · 10^E.
struct Digits {
    int exponent;
    int count;
    char digit[18];
};

Digits DecimalDigits(long double magnitude) {
    constexpr long double k1e17 = 1e17L;
    constexpr long double k1e18 = 1e18L;
    // Binary exponent → estimate of the decimal exponent: e2 · log10 2 in
    // 16-bit fixed point (19728 / 65536 = 0.30103), rounded down by an
    // arithmetic shift; it is at most one too high.
    constexpr int kLog10Of2Fixed16 = 19728;
    const int e2 = ilogbl(magnitude);
    int exponent = ((e2 * kLog10Of2Fixed16) >> 16) + 1;
    long double s = rintl(ScalePow10(magnitude, 18 - exponent).value());
    if (s >= k1e18) {
        s = s / 10;
        ++exponent;
    } else if (s < k1e17) {
        --exponent;
        s = rintl(ScalePow10(magnitude, 18 - exponent).value());
        if (s >= k1e18) {
            s = s / 10;
            ++exponent;
        }
    }
    std::uint64_t integer = static_cast<std::uint64_t>(rintl(s));

    char eighteen[18];
    for (int k = 17; k >= 0; --k) {
        eighteen[k] = static_cast<char>('0' + integer % 10);
        integer /= 10;
    }
    Digits d{exponent, 15, {}};
    std::memcpy(d.digit, eighteen, 15);
    // Second stage: the 16th digit alone decides, half away from zero.
    if (eighteen[15] >= '5') {
        int k = 14;
        while (k >= 0 && d.digit[k] == '9') d.digit[k--] = '0';
        if (k >= 0) {
            ++d.digit[k];
        } else {
            d.digit[0] = '1';
            d.count = 1;
            ++d.exponent;
        }
    }
    while (d.count > 1 && d.digit[d.count - 1] == '0') --d.count;
    return d;
}

std::size_t Copy(char* out, const char* text) {
    const std::size_t length = std::strlen(text);
    std::memcpy(out, text, length);
    return length;
}

}  // namespace

std::size_t FormatGeneral(Ext value, char separator, char* out) {
    const long double v = value.value();
    if (std::isnan(v)) return Copy(out, "NAN");
    if (std::isinf(v)) return Copy(out, v > 0 ? "INF" : "-INF");
    if (v == 0) return Copy(out, "0");

    const Digits d = DecimalDigits(fabsl(v));
    char* p = out;
    if (v < 0) *p++ = '-';
    const int e = d.exponent;
    if (e > 15 || e < -3) {
        *p++ = d.digit[0];
        if (d.count > 1) {
            *p++ = separator;
            std::memcpy(p, d.digit + 1, d.count - 1);
            p += d.count - 1;
        }
        *p++ = 'E';
        int shown = e - 1;
        if (shown < 0) {
            *p++ = '-';
            shown = -shown;
        }
        char reversed[8];
        int length = 0;
        do {
            reversed[length++] = static_cast<char>('0' + shown % 10);
            shown /= 10;
        } while (shown != 0);
        while (length > 0) *p++ = reversed[--length];
    } else if (e <= 0) {
        *p++ = '0';
        *p++ = separator;
        for (int k = 0; k < -e; ++k) *p++ = '0';
        std::memcpy(p, d.digit, d.count);
        p += d.count;
    } else {
        for (int k = 0; k < e; ++k) *p++ = k < d.count ? d.digit[k] : '0';
        if (d.count > e) {
            *p++ = separator;
            std::memcpy(p, d.digit + e, d.count - e);
            p += d.count - e;
        }
    }
    return static_cast<std::size_t>(p - out);
}

std::string FormatGeneral(Ext value, char separator) {
    char buffer[kFormatGeneralMax];
    return std::string(buffer, FormatGeneral(value, separator, buffer));
}

std::size_t FormatDouble(double value, char separator, char* out) {
    return FormatGeneral(Ext(static_cast<long double>(value)), separator, out);
}

std::string FormatDouble(double value, char separator) {
    return FormatGeneral(Ext(static_cast<long double>(value)), separator);
}

}  // namespace common
