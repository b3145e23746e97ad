/*
 * Scales x by 10^n by splitting |n| into up to three table indices, each applied as one rounded
 * multiply or divide: |n| mod 32 into kPowers, (|n| / 32) mod 16 into kTensOfPowers, |n| / 512
 * into kHundredsOfPowers. For n = 1000 that is 10^8 · 10^480 · 10^512.
 */
#include "common/scale_pow10.h"

#include <limits>

namespace common {
namespace {

// The extended values nearest to the exact powers (exact up to 10^27).
constexpr long double kPowers[32] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
                                     1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
                                     1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};

// 10^(32·j) for j = 1 … 15, at index j − 1.
constexpr long double kTensOfPowers[15] = {1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L, 1e256L,
                                           1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L};

// 10^(512·j) for j = 1 … 9, at index j − 1.
constexpr long double kHundredsOfPowers[9] = {1e512L,  1e1024L, 1e1536L, 1e2048L, 1e2560L,
                                              1e3072L, 1e3584L, 1e4096L, 1e4608L};

constexpr std::int64_t kLimit = 5120;

}  // namespace

Ext ScalePow10(Ext x, std::int64_t n) {
    if (n == 0) return x;
    // 5120 is the first |n| whose m / 16 would be 10, past the nine entries of kHundredsOfPowers;
    // 5119 still fits as 10^31 · 10^480 · 10^4608.
    if (n >= kLimit) return std::numeric_limits<long double>::infinity();
    if (n <= -kLimit) return 0.0L;
    const bool divide = n < 0;
    const std::int64_t k = divide ? -n : n;
    const std::int64_t m = k / 32;
    auto apply = [&](long double power) { x = divide ? x / Ext(power) : x * Ext(power); };
    apply(kPowers[k % 32]);
    // An index part of zero applies no factor, so both larger tables are read at that part minus
    // one.
    if (m % 16 != 0) apply(kTensOfPowers[m % 16 - 1]);
    if (m / 16 != 0) apply(kHundredsOfPowers[m / 16 - 1]);
    return x;
}

}  // namespace common
