// Randomised checks over many doubles and many texts, with fixed seeds so that
// every run sees the same values.
#include <gtest/gtest.h>

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "common/extended.h"
#include "common/number_text.h"
#include "common/scale_pow10.h"
#include "tests/common/separator_guard.h"

namespace {

using common::Ext;

// Doubles of every kind: any bit pattern (subnormals included), ordinary
// magnitudes, integers, and values next to the boundaries of fixed notation.
class DoubleSource {
public:
    explicit DoubleSource(std::uint64_t seed) : engine_(seed) {}

    double Next() {
        switch (engine_() % 6) {
            case 0: {  // any finite bit pattern
                double v;
                do {
                    const std::uint64_t bits = engine_();
                    std::memcpy(&v, &bits, sizeof v);
                } while (!std::isfinite(v));
                return v;
            }
            case 1: {  // subnormal
                const std::uint64_t bits =
                    (engine_() & ((std::uint64_t{1} << 52) - 1)) | (engine_() & (std::uint64_t{1} << 63));
                double v;
                std::memcpy(&v, &bits, sizeof v);
                return v;
            }
            case 2:  // ordinary magnitudes
                return Signed(std::pow(10.0, std::uniform_real_distribution<double>(-8, 20)(engine_)));
            case 3:  // whole numbers, some beyond 15 digits
                return Signed(static_cast<double>(engine_() >> (engine_() % 64)));
            case 4: {  // next to a power of ten, where the digit count and the notation change
                const int k = static_cast<int>(engine_() % 40) - 10;
                const double p = std::pow(10.0, k);
                double v = p;
                for (int steps = static_cast<int>(engine_() % 8) - 4; steps != 0; steps += steps > 0 ? -1 : 1)
                    v = std::nextafter(v, steps > 0 ? DBL_MAX : 0.0);
                return Signed(v);
            }
            default:  // huge and tiny
                return Signed(std::ldexp(std::uniform_real_distribution<double>(1, 2)(engine_),
                                         static_cast<int>(engine_() % 200) + (engine_() % 2 ? 823 : -1073)));
        }
    }

private:
    double Signed(double v) { return engine_() % 2 ? -v : v; }
    std::mt19937_64 engine_;
};

struct TextParts {
    bool negative = false;
    std::string digits;  // significant digits
    int exponent = 0;    // value = 0.digits · 10^exponent
    bool exponent_notation = false;
};

// Splits a FormatGeneral text back into its digits; fails the test on any
// text that is not one of its shapes.
TextParts Parse(const std::string& text) {
    TextParts parts;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        parts.negative = true;
        ++i;
    }
    std::string mantissa;
    int point = -1;
    for (; i < text.size() && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            EXPECT_EQ(point, -1) << text;
            point = static_cast<int>(mantissa.size());
        } else {
            EXPECT_TRUE(text[i] >= '0' && text[i] <= '9') << text;
            mantissa += text[i];
        }
    }
    if (point == -1)
        point = static_cast<int>(mantissa.size());
    else
        EXPECT_NE(mantissa.back(), '0') << "trailing zero after the point: " << text;
    int shown_exponent = 0;
    if (i < text.size()) {
        parts.exponent_notation = true;
        const std::string exponent = text.substr(i + 1);
        EXPECT_FALSE(exponent.empty() || exponent[0] == '+' || exponent[0] == '0' ||
                     (exponent[0] == '-' && exponent.size() > 1 && exponent[1] == '0'))
            << text;
        shown_exponent = std::atoi(exponent.c_str());
        EXPECT_EQ(point, 1) << "one digit before the point: " << text;
    }
    const std::size_t first = mantissa.find_first_not_of('0');
    const std::size_t last = mantissa.find_last_not_of('0');
    EXPECT_NE(first, std::string::npos) << text;
    if (first == std::string::npos) return parts;
    parts.digits = mantissa.substr(first, last - first + 1);
    parts.exponent = point - static_cast<int>(first) + shown_exponent;
    return parts;
}

// The first 15 significant digits of |v| rounded correctly, and the exact
// digits 16 to 21, from the C library (exact for long double).
struct Reference {
    std::string digits;
    int exponent;
    int beyond;  // digits 16..21 of the exact value, as a number below 10^6
};

Reference ReferenceDigits(long double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", magnitude);
    Reference r;
    r.digits = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
    r.exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    std::snprintf(buffer, sizeof buffer, "%.40Le", magnitude);
    r.beyond = std::atoi(std::string(buffer + 2 + 14, 6).c_str());
    r.digits.erase(r.digits.find_last_not_of('0') + 1);
    return r;
}

TEST(RandomisedNumberText, FormatGeneralIsNearestFifteenDigitsAndReadsBack) {
    const SeparatorGuard point('.');
    DoubleSource source(20240611);
    int differing_from_single_rounding = 0;
    for (int n = 0; n < 200000; ++n) {
        const double v = source.Next();
        std::string text;
        ASSERT_NO_THROW(text = common::FormatDouble(v, common::DecimalSeparator())) << v;
        if (v == 0) {
            ASSERT_EQ(text, "0");
            continue;
        }
        const TextParts parts = Parse(text);
        ASSERT_FALSE(parts.digits.empty()) << text;
        ASSERT_LE(parts.digits.size(), 15u) << text;
        ASSERT_EQ(parts.negative, v < 0) << text;
        // Fixed notation exactly from 0.0001 up to below 10^15.
        ASSERT_EQ(parts.exponent_notation, parts.exponent > 15 || parts.exponent < -3) << text;

        // The digits are those of a correct rounding to 15 digits, except
        // within a hair of a tie: the 18-digit integer rounds the scaled value
        // (itself a few extended roundings off), and its 16th digit then
        // decides alone, so exact digits 16.. near 500 may go either way.
        const Reference reference = ReferenceDigits(std::fabs(static_cast<long double>(v)));
        if (parts.digits != reference.digits || parts.exponent != reference.exponent) {
            ++differing_from_single_rounding;
            ASSERT_TRUE(reference.beyond >= 499000 && reference.beyond <= 501000)
                << text << " for " << reference.digits << "e" << reference.exponent << " digits 16.. "
                << reference.beyond;
        }

        // The text reads back to within the 15-digit rounding. The reading is
        // extended, so subnormal doubles keep their relative accuracy.
        const long double back = common::ReadStrict(text).value();
        const long double exact = v;
        ASSERT_LE(std::fabs(back - exact), 5.1e-15L * std::fabs(exact)) << text << " for " << v;
    }
    RecordProperty("differing_from_single_rounding", differing_from_single_rounding);
}

// Texts made of the characters that matter to the readings, with long digit
// runs and the odd arbitrary byte.
class TextSource {
public:
    explicit TextSource(std::uint64_t seed) : engine_(seed) {}

    std::string Next() {
        static constexpr char kAlphabet[] = "0123456789000999+-eE.,  ";
        std::string text;
        const int pieces = static_cast<int>(engine_() % 12);
        for (int p = 0; p < pieces; ++p) {
            const unsigned kind = engine_() % 100;
            if (kind == 0) {  // rare, and long enough to overflow the accumulator
                text.append(1 + engine_() % 5200, static_cast<char>('0' + engine_() % 10));
            } else if (kind < 6) {
                for (int k = static_cast<int>(engine_() % 40); k > 0; --k)
                    text += static_cast<char>('0' + engine_() % 10);
            } else if (kind < 10) {
                text += static_cast<char>(engine_() % 256);
            } else {
                text += kAlphabet[engine_() % (sizeof kAlphabet - 1)];
            }
        }
        return text;
    }

private:
    std::mt19937_64 engine_;
};

// What the strict reading should make of a text, worked out independently:
// whether its shape is accepted, and the same number in the C library's form.
struct StrictShape {
    bool well_formed = false;
    std::size_t significant_digits = 0;  // accumulator digits after leading zeros
    std::string normalised;              // for strtold, with "." and a full exponent
};

StrictShape ShapeOf(const std::string& text, char separator) {
    StrictShape shape;
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return shape;
    const std::size_t end = text.find_last_not_of(' ') + 1;
    std::string body = text.substr(begin, end - begin);
    std::string sign;
    if (body[0] == '+' || body[0] == '-') {
        sign = body.substr(0, 1);
        body.erase(0, 1);
    }
    const std::size_t e = body.find_first_of("eE");
    const std::string mantissa = body.substr(0, e);
    const std::string exponent = e == std::string::npos ? "" : body.substr(e + 1);
    const std::size_t point = mantissa.find(separator);
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    auto all_digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    if (mantissa.empty() || !all_digits(whole) || !all_digits(fraction)) return shape;

    std::string exponent_digits = exponent;
    std::string exponent_sign;
    if (!exponent_digits.empty() && (exponent_digits[0] == '+' || exponent_digits[0] == '-')) {
        exponent_sign = exponent_digits.substr(0, 1);
        exponent_digits.erase(0, 1);
    }
    if (!all_digits(exponent_digits)) return shape;
    // Exponent digits are taken while the exponent is below 500, so at most
    // four significant ones, and a fourth only after three below 500.
    const std::size_t first = exponent_digits.find_first_not_of('0');
    const std::string significant = first == std::string::npos ? "" : exponent_digits.substr(first);
    if (significant.size() > 4 || (significant.size() == 4 && std::stoi(significant.substr(0, 3)) >= 500)) return shape;

    shape.well_formed = true;
    const std::string digits = whole + fraction;
    const std::size_t nonzero = digits.find_first_not_of('0');
    shape.significant_digits = nonzero == std::string::npos ? 0 : digits.size() - nonzero;
    shape.normalised = sign + "0" + whole + "." + fraction + "e" + exponent_sign + "0" + exponent_digits;
    // A scale of 10^-5120 or less discards the digits, however many there are.
    const long long scale = (exponent_sign == "-" ? -1 : 1) * (significant.empty() ? 0 : std::stoll(significant)) -
                            static_cast<long long>(fraction.size());
    if (scale <= -5120) shape.normalised = sign + "0";
    return shape;
}

TEST(RandomisedNumberText, ArbitraryTextNeverBreaksEitherReading) {
    TextSource source(7919);
    int accepted = 0, refused_well_formed = 0;
    for (int n = 0; n < 100000; ++n) {
        const std::string text = source.Next();
        const char separator_char = n % 2 ? '.' : ',';
        const SeparatorGuard separator(separator_char);
        const StrictShape shape = ShapeOf(text, separator_char);
        const long double reference = shape.well_formed ? std::strtold(shape.normalised.c_str(), nullptr) : 0;
        try {
            const long double value = common::ReadStrict(text).value();
            ASSERT_TRUE(shape.well_formed) << "accepted \"" << text << '"';
            ASSERT_TRUE(std::isfinite(value)) << text;
            ASSERT_LE(std::fabs(value - reference), std::max(1e-15L * std::fabs(reference), 4 * LDBL_TRUE_MIN)) << text;
            ++accepted;
        } catch (const common::EConvertError& e) {
            ASSERT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
            // A well-formed text is refused only beyond the extended range.
            if (shape.well_formed) {
                ++refused_well_formed;
                ASSERT_TRUE(shape.significant_digits > 4900 || std::fabs(reference) > LDBL_MAX / 2)
                    << "refused \"" << text << '"';
            }
        }
        try {
            const common::LenientResult result = common::ReadLenient(text);
            ASSERT_LE(result.position, text.size() + 1) << text;
            ASSERT_FALSE(std::isnan(result.value.value())) << text;
            if (result.position != 0) {
                // The bare digits read so far: never negative, never infinite.
                ASSERT_FALSE(std::signbit(result.value.value())) << text;
                ASSERT_TRUE(std::isfinite(result.value.value())) << text;
            }
        } catch (const common::EOverflow&) {
        }
    }
    RecordProperty("strict_accepted", accepted);
    RecordProperty("strict_refused_well_formed", refused_well_formed);
}

// x / 10^k as the readings scale for 0 ≤ k < 64: by 10^(k mod 32), then by
// 10^32 if needed, each power the extended value nearest to it (strtold rounds
// correctly), each division rounded once.
long double ScaledDown(long double x, int k) {
    const auto power = [](int n) { return std::strtold(("1e" + std::to_string(n)).c_str(), nullptr); };
    if (k % 32 != 0) x = x / power(k % 32);
    if (k >= 32) x = x / power(32);
    return x;
}

// Both readings take the digits one by one as accumulator · 10 + digit, each
// step rounded to extended, then scale once. Long digit strings (past 2^64,
// where the steps start to round) must give exactly that value.
TEST(RandomisedNumberText, ReadingsAccumulateDigitByDigitInExtended) {
    const SeparatorGuard point('.');
    std::mt19937_64 engine(4242);
    for (int n = 0; n < 50000; ++n) {
        const int length = 1 + static_cast<int>(engine() % 45);
        const int point_at = static_cast<int>(engine() % (length + 1));
        std::string text;
        long double accumulator = 0;
        for (int k = 0; k < length; ++k) {
            if (k == point_at) text += '.';
            const int digit = static_cast<int>(engine() % 10);
            text += static_cast<char>('0' + digit);
            accumulator = accumulator * 10 + digit;
        }
        const long double expected = ScaledDown(accumulator, length - point_at);
        ASSERT_EQ(common::ReadStrict(text).value(), expected) << text;
        ASSERT_EQ(common::ReadLenient(text).value.value(), expected) << text;
    }
}

}  // namespace
