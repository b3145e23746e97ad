#pragma once
// Checked arithmetic on the 80-bit extended value.
//
// Every operation is evaluated in extended precision (64-bit significand,
// round to nearest) and checked on its operands and result: an invalid
// operation, a division of a non-zero number by zero and a result beyond the
// extended range throw at once, inside the expression that fails. Infinities
// that arrive legitimately (a lenient reading of "1e6000") pass through
// operations that do not fail on them.
//
// Only `long double` and integers convert to Ext implicitly: a double or float
// literal in a formula is a compile error, so no constant can silently lose
// its extended width.
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "common/errors.h"

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double must be the x87 80-bit extended format");

namespace common {

class Ext {
public:
    constexpr Ext() = default;
    constexpr Ext(long double v) : v_(v) {}
    constexpr Ext(int v) : v_(v) {}
    constexpr Ext(std::int64_t v) : v_(static_cast<long double>(v)) {}
    Ext(double) = delete;
    Ext(float) = delete;

    constexpr long double value() const { return v_; }

private:
    long double v_ = 0;
};

namespace detail {
// A non-finite result: NaN is an invalid operation; an infinity made from
// finite operands is an overflow; an infinity carried in from an operand is fine.
inline void CheckNonFinite(long double r, long double a, long double b) {
    if (std::isnan(r)) ThrowInvalidOp();
    if (std::isfinite(a) && std::isfinite(b)) ThrowOverflow();
}
}  // namespace detail

inline Ext operator+(Ext a, Ext b) {
    const long double r = a.value() + b.value();
    if (!std::isfinite(r)) detail::CheckNonFinite(r, a.value(), b.value());
    return r;
}

inline Ext operator-(Ext a, Ext b) {
    const long double r = a.value() - b.value();
    if (!std::isfinite(r)) detail::CheckNonFinite(r, a.value(), b.value());
    return r;
}

inline Ext operator*(Ext a, Ext b) {
    const long double r = a.value() * b.value();
    if (!std::isfinite(r)) detail::CheckNonFinite(r, a.value(), b.value());
    return r;
}

inline Ext operator/(Ext a, Ext b) {
    if (b.value() == 0) {
        if (a.value() == 0 || std::isnan(a.value())) ThrowInvalidOp();  // 0 / 0
        if (std::isfinite(a.value())) ThrowZeroDivide();                // x / 0
        // An infinity divided by zero is an infinity, without error.
    }
    const long double r = a.value() / b.value();
    if (!std::isfinite(r)) detail::CheckNonFinite(r, a.value(), b.value());
    return r;
}

inline Ext operator-(Ext a) { return -a.value(); }

// Comparisons: a NaN operand is an invalid operation (none arises in practice).
inline bool CompareOperands(Ext a, Ext b) {
    if (std::isnan(a.value()) || std::isnan(b.value())) ThrowInvalidOp();
    return true;
}
inline bool operator>=(Ext a, Ext b) { return CompareOperands(a, b) && a.value() >= b.value(); }
inline bool operator<=(Ext a, Ext b) { return CompareOperands(a, b) && a.value() <= b.value(); }
inline bool operator>(Ext a, Ext b) { return CompareOperands(a, b) && a.value() > b.value(); }
inline bool operator<(Ext a, Ext b) { return CompareOperands(a, b) && a.value() < b.value(); }
inline bool operator==(Ext a, Ext b) { return CompareOperands(a, b) && a.value() == b.value(); }

// Correctly rounded square root; √(−0) = −0 and √(+∞) = +∞ do not fail.
inline Ext Sqrt(Ext x) {
    if (x.value() < 0 || std::isnan(x.value())) ThrowInvalidOp();
    return sqrtl(x.value());
}

// Natural logarithm as the processor computes it: ln 2 · log2 x by FYL2X,
// with ln 2 from FLDLN2. glibc's logl takes another path near 1, and the
// compiler would fold a constant argument with exact rounding.
inline Ext Ln(Ext x) {
    const long double v = x.value();
    if (v == 0) ThrowZeroDivide();
    if (v < 0 || std::isnan(v)) ThrowInvalidOp();
    long double r;
    __asm__ volatile("fldln2\n\tfxch %%st(1)\n\tfyl2x" : "=t"(r) : "0"(v) : "st(1)");
    return r;
}

// x truncated toward zero, kept extended. Never fails.
inline Ext IntPart(Ext x) { return truncl(x.value()); }

// x truncated toward zero to a signed 64-bit integer; outside that range, or
// for an infinity, an invalid operation. The range is tested here because the
// language leaves an out-of-range conversion undefined.
inline std::int64_t TruncToInt64(Ext x) {
    const long double v = x.value();
    // Both bounds are exact in extended: −2^63 − 1 and 2^63.
    if (!(v > -9223372036854775809.0L && v < 9223372036854775808.0L)) ThrowInvalidOp();
    return static_cast<std::int64_t>(v);
}

// A double variable of a calculation: the one way to keep a value. Assigning
// an Ext rounds it to double; a value beyond the double range after rounding
// is an overflow, and the variable then keeps what it held.
class Stored {
public:
    Stored() = default;
    Stored(Ext x) { *this = x; }
    Stored& operator=(Ext x) {
        const double d = static_cast<double>(x.value());
        if (std::isinf(d) && !std::isinf(x.value())) ThrowOverflow();
        v_ = d;
        return *this;
    }
    operator Ext() const { return static_cast<long double>(v_); }
    double value() const { return v_; }

private:
    double v_ = 0;
};

}  // namespace common
