#pragma once
#include <cstdint>

#include "common/extended.h"

namespace common {

// x · 10^n for x ≥ 0, through three tables of extended powers of ten, each
// product (or quotient for n < 0) rounded to extended. n ≥ 5120 gives +∞ and
// n ≤ −5120 gives 0, discarding x. A product beyond the extended range throws
// EOverflow; a quotient below it becomes subnormal or zero silently.
Ext ScalePow10(Ext x, std::int64_t n);

}  // namespace common
