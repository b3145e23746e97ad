// The checked extended arithmetic: which operations fail and how, the store
// into a double variable, the integer parts and the logarithm.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "tests/common/error_kind.h"
#include "common/extended.h"
#include "common/number_text.h"
#include "common/scale_pow10.h"

namespace {

using common::Ext;
using common::Stored;

// The x87 extended infinity. The tests build every operand as long double so that the arithmetic
// runs in the extended format.
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Keeps the compiler from folding an operation on constants at compile time.
long double Opaque(long double v) {
    volatile long double held = v;
    return held;
}

// One row per operation. std::function gives the different lambdas one type, so a single array
// holds them; name is streamed when the row fails.
struct OperationCase {
    const char* name;
    std::function<Ext()> operation;
    ErrorKind error;
};

TEST(ExtendedArithmetic, FailingAndNonFailingOperations) {
    // Every operand goes through Opaque, so each operation in the table is checked when it runs
    // instead of being evaluated in advance.
    const Ext zero = Opaque(0.0L), minus_zero = Opaque(-0.0L), one = Opaque(1.0L), two = Opaque(2.0L);
    const Ext inf = Opaque(kInf), minus_inf = Opaque(-kInf);
    // Both lie outside the double range but inside the extended one (about 1.19e4932 down to the
    // subnormals near 3.6e-4951). So big * big overflows even extended, and tiny * tiny falls
    // silently to zero.
    const Ext big = Opaque(1e4000L), tiny = Opaque(1e-4000L);
    // The rows show the rules. A finite number over zero is ZeroDivide. 0/0, ∞/∞, 0·∞, ∞ − ∞, and
    // a square root or logarithm of a negative nonzero value are InvalidOp. A finite result beyond
    // the extended range is Overflow. An infinite operand that yields a defined infinity or zero
    // (∞/0, ∞ + ∞, 1/∞) raises nothing, and neither does −0 under the square root.
    const OperationCase cases[] = {
        {"1 / 0", [&] { return one / zero; }, ErrorKind::ZeroDivide},
        {"-1 / -0", [&] { return -one / minus_zero; }, ErrorKind::ZeroDivide},
        {"0 / 0", [&] { return zero / zero; }, ErrorKind::InvalidOp},
        {"-0 / 0", [&] { return minus_zero / zero; }, ErrorKind::InvalidOp},
        {"inf / inf", [&] { return inf / inf; }, ErrorKind::InvalidOp},
        {"-inf / inf", [&] { return minus_inf / inf; }, ErrorKind::InvalidOp},
        {"sqrt(-1)", [&] { return common::Sqrt(-one); }, ErrorKind::InvalidOp},
        {"sqrt(-inf)", [&] { return common::Sqrt(minus_inf); }, ErrorKind::InvalidOp},
        {"sqrt(-tiny)", [&] { return common::Sqrt(-tiny); }, ErrorKind::InvalidOp},
        {"ln(0)", [&] { return common::Ln(zero); }, ErrorKind::ZeroDivide},
        {"ln(-0)", [&] { return common::Ln(minus_zero); }, ErrorKind::ZeroDivide},
        {"ln(-1)", [&] { return common::Ln(-one); }, ErrorKind::InvalidOp},
        {"ln(-inf)", [&] { return common::Ln(minus_inf); }, ErrorKind::InvalidOp},
        {"0 * inf", [&] { return zero * inf; }, ErrorKind::InvalidOp},
        {"-inf * 0", [&] { return minus_inf * zero; }, ErrorKind::InvalidOp},
        {"inf - inf", [&] { return inf - inf; }, ErrorKind::InvalidOp},
        {"inf + -inf", [&] { return inf + minus_inf; }, ErrorKind::InvalidOp},
        {"big * big", [&] { return big * big; }, ErrorKind::Overflow},
        {"-big * big", [&] { return -big * big; }, ErrorKind::Overflow},
        {"big / tiny", [&] { return big / tiny; }, ErrorKind::Overflow},
        {"LDBL_MAX + LDBL_MAX", [&] { return Ext(Opaque(LDBL_MAX)) + Ext(Opaque(LDBL_MAX)); }, ErrorKind::Overflow},
        {"-LDBL_MAX - LDBL_MAX", [&] { return -Ext(Opaque(LDBL_MAX)) - Ext(Opaque(LDBL_MAX)); }, ErrorKind::Overflow},
        // None of these fails.
        {"1e200 * 1e200 in extended", [&] { return Ext(Opaque(1e200L)) * Ext(Opaque(1e200L)); }, ErrorKind::None},
        {"tiny * tiny", [&] { return tiny * tiny; }, ErrorKind::None},
        {"1 / inf", [&] { return one / inf; }, ErrorKind::None},
        {"inf / 0", [&] { return inf / zero; }, ErrorKind::None},
        {"inf * 2", [&] { return inf * two; }, ErrorKind::None},
        {"inf + 1", [&] { return inf + one; }, ErrorKind::None},
        {"inf + inf", [&] { return inf + inf; }, ErrorKind::None},
        {"sqrt(-0)", [&] { return common::Sqrt(minus_zero); }, ErrorKind::None},
        {"sqrt(+inf)", [&] { return common::Sqrt(inf); }, ErrorKind::None},
        {"ln(+inf)", [&] { return common::Ln(inf); }, ErrorKind::None},
        {"ln(subnormal)", [&] { return common::Ln(Ext(Opaque(LDBL_TRUE_MIN))); }, ErrorKind::None},
    };
    // ErrorOf catches only the four classes it names; any other exception escapes and fails the
    // test.
    for (const OperationCase& c : cases) EXPECT_EQ(ErrorOf(c.operation), c.error) << c.name;
}

TEST(ExtendedArithmetic, LegitimateInfinitiesAndZerosComeOutRight) {
    const Ext zero = Opaque(0.0L), minus_zero = Opaque(-0.0L), inf = Opaque(kInf);
    // Dividing infinity by a signed zero takes the sign of the zero: +∞/+0 is +∞ and +∞/−0 is −∞.
    EXPECT_EQ((inf / zero).value(), kInf);
    EXPECT_EQ((inf / minus_zero).value(), -kInf);
    EXPECT_EQ(common::Sqrt(inf).value(), kInf);
    EXPECT_EQ(common::Ln(inf).value(), kInf);
    const Ext root = common::Sqrt(minus_zero);
    EXPECT_EQ(root.value(), 0);
    // EXPECT_EQ treats −0 and +0 as equal, so the sign bit is checked on its own: √−0 stays −0.
    EXPECT_TRUE(std::signbit(root.value()));
    EXPECT_EQ((Ext(Opaque(1.0L)) / inf).value(), 0);
}

TEST(ExtendedArithmetic, ErrorMessages) {
    const Ext zero = Opaque(0.0L), one = Opaque(1.0L);
    // Returns "(no error)" when nothing is thrown, so a missing error shows as a mismatched
    // string. Exceptions outside common::Exception are not caught here.
    auto message_of = [](const std::function<void()>& operation) -> std::string {
        try {
            operation();
        } catch (const common::Exception& e) {
            return e.message();
        }
        return "(no error)";
    };
    EXPECT_EQ(message_of([&] { common::Sqrt(-one); }), "Invalid floating point operation");
    EXPECT_EQ(message_of([&] { (void)(zero / zero); }), "Invalid floating point operation");
    EXPECT_EQ(message_of([&] { (void)(one / zero); }), "Floating point division by zero");
    EXPECT_EQ(message_of([&] { common::Ln(zero); }), "Floating point division by zero");
    // The product 1e400 fits the extended range; the overflow comes only from the conversion into
    // Stored.
    EXPECT_EQ(message_of([&] { Stored{Ext(Opaque(1e200L)) * Ext(Opaque(1e200L))}; }), "Floating point overflow");
    // An infinity has no 64-bit integer part, and this is reported as an invalid operation, not as
    // an overflow.
    EXPECT_EQ(message_of([&] { common::TruncToInt64(Ext(Opaque(kInf))); }), "Invalid floating point operation");
}

// Between stores the extended range applies; only the store into a double fails.
TEST(StoredDouble, OverflowOnlyWhenTheStoredValueLeavesTheDoubleRange) {
    const Ext e200 = Opaque(1e200L), e300 = Opaque(1e300L);
    // Starting at 5 lets the test see whether a failed store changed the variable.
    Stored product = Ext(5);
    EXPECT_EQ(ErrorOf([&] { product = e200 * e200; }), ErrorKind::Overflow);
    EXPECT_EQ(product.value(), 5) << "a failing store keeps the old value";

    Stored quotient;
    // 1e200 · 1e200 = 1e400 exceeds double but stays in extended; dividing by 1e300 gives 1e100,
    // which fits. No error, because only that final value is stored.
    ASSERT_EQ(ErrorOf([&] { quotient = e200 * e200 / e300; }), ErrorKind::None);
    EXPECT_EQ(quotient.value(), 1e100);

    Stored small = Ext(5);
    ASSERT_EQ(ErrorOf([&] { small = Ext(Opaque(1e-200L)) * Ext(Opaque(1e-200L)); }), ErrorKind::None);
    // 1e-400 is below the smallest double subnormal (about 4.9e-324), so the store rounds it to 0
    // without an underflow error.
    EXPECT_EQ(small.value(), 0);

    Stored subnormal;
    ASSERT_EQ(ErrorOf([&] { subnormal = Ext(Opaque(1e-310L)); }), ErrorKind::None);
    // 1e-310 is a double subnormal and is stored without error.
    EXPECT_EQ(subnormal.value(), 1e-310);
}

TEST(StoredDouble, RoundingAtTheTopOfTheDoubleRange) {
    // The half-way point between DBL_MAX and 2^1024 rounds to even, which is
    // 2^1024: an overflow. Anything below it rounds down to DBL_MAX.
    const long double max = DBL_MAX;
    // DBL_MAX is 2^1024 − 2^971, so its last place is 2^971 and half of it is 2^970. max +
    // half_ulp lies exactly between DBL_MAX and 2^1024. DBL_MAX's significand is all ones, which
    // is odd, so the tie rounds up to 2^1024.
    const long double half_ulp = std::ldexp(1.0L, 970);
    // 2^960 is one extended last place at this magnitude (2^(1023−63)), so below_half is the
    // largest extended value under the midpoint. It rounds down to DBL_MAX.
    const long double below_half = max + half_ulp - std::ldexp(1.0L, 960);
    for (const long double sign : {1.0L, -1.0L}) {
        Stored stored = Ext(5);
        ASSERT_EQ(ErrorOf([&] { stored = Ext(Opaque(sign * below_half)); }), ErrorKind::None);
        EXPECT_EQ(stored.value(), sign * DBL_MAX);
        stored = Ext(5);
        EXPECT_EQ(ErrorOf([&] { stored = Ext(Opaque(sign * (max + half_ulp))); }), ErrorKind::Overflow);
        // The failed store leaves the old 5 in place.
        EXPECT_EQ(stored.value(), 5);
    }
    // An infinity carried in (a lenient reading of "1e6000") is stored as such.
    Stored infinite;
    // An infinity is not a range fault, so it passes into the double unchanged.
    ASSERT_EQ(ErrorOf([&] { infinite = Ext(Opaque(-kInf)); }), ErrorKind::None);
    EXPECT_EQ(infinite.value(), -std::numeric_limits<double>::infinity());
}

TEST(IntegerParts, IntPartTruncatesTowardZeroAndNeverFails) {
    struct Case {
        long double x, expected;
    };
    // −0.5 truncates to −0, which keeps its sign. 4503599627370495.5 (2^52 − 0.5) and
    // 9223372036854775807.5 (2^63 − 0.5) both have an exact fraction in extended, and each loses
    // exactly that half.
    const Case cases[] = {{-2.7L, -2},
                          {2.7L, 2},
                          {1e300L, 1e300L},
                          {-0.5L, -0.0L},
                          {0.0L, 0.0L},
                          {-0.0L, -0.0L},
                          {kInf, kInf},
                          {-kInf, -kInf},
                          {4503599627370495.5L, 4503599627370495},
                          {9223372036854775807.5L, 9223372036854775807.0L}};
    for (const Case& c : cases) {
        Ext result;
        ASSERT_NO_THROW(result = common::IntPart(Ext(Opaque(c.x)))) << static_cast<double>(c.x);
        EXPECT_EQ(result.value(), c.expected) << static_cast<double>(c.x);
        // Needed because EXPECT_EQ cannot tell −0 from +0.
        EXPECT_EQ(std::signbit(result.value()), std::signbit(c.expected)) << static_cast<double>(c.x);
    }
}

// A value fits when its truncation lies in [−2^63, 2^63 − 1]. −(2^63 − 0.5) therefore fits as
// −(2^63 − 1), while exactly 2^63 and −2^63 − 1 do not.
TEST(IntegerParts, TruncToInt64InsideAndOutsideTheRange) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    struct Fits {
        long double x;
        std::int64_t expected;
    };
    const Fits fits[] = {{-2.7L, -2},
                         {2.7L, 2},
                         {-0.0L, 0},
                         {-9223372036854775808.0L, kMin},       // −2^63
                         {-9223372036854775807.5L, kMax * -1},  // truncates up to −(2^63 − 1)
                         {9223372036854775807.0L, kMax},        // 2^63 − 1
                         {9223372036854775807.5L, kMax}};       // just below 2^63
    for (const Fits& c : fits) {
        std::int64_t result = 0;
        ASSERT_NO_THROW(result = common::TruncToInt64(Ext(Opaque(c.x)))) << static_cast<double>(c.x);
        EXPECT_EQ(result, c.expected) << static_cast<double>(c.x);
    }
    // 9.3e18 is just above 2^63 ≈ 9.22e18. Infinities, 1e300 and NaN also have no int64 value;
    // each of them fails as InvalidOp, not as Overflow.
    for (const long double x : {9.3e18L, 9223372036854775808.0L, -9223372036854775809.0L, -9.3e18L, kInf, -kInf, 1e300L,
                                std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_EQ(ErrorOf([&] { common::TruncToInt64(Ext(Opaque(x))); }), ErrorKind::InvalidOp)
            << static_cast<double>(x);
}

// The processor's FLDLN2 constant in extended, written with enough digits to
// name that one value.
constexpr long double kLn2 = 0.693147180559945309417232121458176568075500134360255254120680009493L;

TEST(Logarithm, AgreesWithTheProcessorInstruction) {
    long double fldln2;
    // The "=t" constraint takes the top of the x87 register stack, so this test builds only for
    // x86 with GCC-style inline assembly.
    __asm__("fldln2" : "=t"(fldln2));
    EXPECT_EQ(fldln2, kLn2);
    EXPECT_EQ(common::Ln(Ext(Opaque(2.0L))).value(), fldln2);
    EXPECT_EQ(common::Ln(Ext(Opaque(0.5L))).value(), -fldln2);
    // log2 of a power of two is an exact integer, so the result is that integer times ln 2,
    // rounded once: 1024 gives exactly 10 · FLDLN2.
    EXPECT_EQ(common::Ln(Ext(Opaque(1024.0L))).value(), 10 * fldln2);
    const Ext ln1 = common::Ln(Ext(Opaque(1.0L)));
    EXPECT_EQ(ln1.value(), 0);
    // ln 1 must be +0, not −0; a −0 would survive into later products and signs.
    EXPECT_FALSE(std::signbit(ln1.value()));
}

TEST(Logarithm, WithinOneLastPlaceOfTheLibraryLogarithm) {
    // ln 2 · log2 x by one instruction is not always correctly rounded; it may
    // differ from logl in the last extended place and nowhere else.
    for (int k = -300; k <= 300; ++k) {
        for (const long double base : {1.0L, 1.0001L, 1.5L, 2.99L, 7.7L}) {
            // The factor (1 + k/1000) runs from 0.7 at k = −300 to 1.3 at k = 300, so the
            // mantissas differ from exponent to exponent instead of repeating the five bases.
            const long double x = Opaque(std::ldexp(base, k) * (1 + k / 1000.0L));
            const long double ln = common::Ln(Ext(x)).value();
            const long double reference = logl(x);
            // The gap from |reference| to the next larger long double is one last place there.
            // That gap is the whole tolerance.
            const long double place = std::nextafter(std::fabs(reference), kInf) - std::fabs(reference);
            EXPECT_LE(std::fabs(ln - reference), place) << "x = " << static_cast<double>(x);
        }
    }
}

TEST(ScalePow10, LimitsAndExactPowers) {
    using common::ScalePow10;
    EXPECT_EQ(ScalePow10(Ext(Opaque(7.25L)), 0).value(), 7.25L);
    // Powers up to 10^27 are exact, so these involve no rounding at all.
    EXPECT_EQ(ScalePow10(Ext(Opaque(1.0L)), 27).value(), 1e27L);
    EXPECT_EQ(ScalePow10(Ext(Opaque(1e27L)), -27).value(), 1.0L);
    EXPECT_EQ(ScalePow10(Ext(Opaque(3.0L)), 20).value(), 3e20L);
    // 5120 or more: +∞ whatever x, no error; −5120 or less: 0.
    EXPECT_EQ(ScalePow10(Ext(Opaque(0.0L)), 5120).value(), kInf);
    EXPECT_EQ(ScalePow10(Ext(Opaque(1.0L)), 1000000).value(), kInf);
    EXPECT_EQ(ScalePow10(Ext(Opaque(1.0L)), -5120).value(), 0);
    EXPECT_EQ(ScalePow10(Ext(Opaque(1e4000L)), -1000000).value(), 0);
    // A product beyond the extended range fails; a quotient below it does not.
    EXPECT_EQ(ErrorOf([] { ScalePow10(Ext(Opaque(1.0L)), 5119); }), ErrorKind::Overflow);
    EXPECT_EQ(ErrorOf([] { ScalePow10(Ext(Opaque(1e10L)), 4930); }), ErrorKind::Overflow);
    // The quotient underflows toward zero, which raises nothing.
    EXPECT_EQ(ErrorOf([] { ScalePow10(Ext(Opaque(1.0L)), -5119); }), ErrorKind::None);
    // 10^4932 is not exact in extended, so the result is compared by ratio, to within 1e-18.
    EXPECT_NEAR(ScalePow10(Ext(Opaque(1.0L)), 4932).value() / 1e4932L, 1.0L, 1e-18L);
    EXPECT_NEAR(ScalePow10(Ext(Opaque(1.0L)), -4931).value() / 1e-4931L, 1.0L, 1e-18L);
}

}  // namespace
