#pragma once
// Reading and constants shared by the two line calculations.
#include <string>

#include "common/extended.h"
#include "zorbaks/line_sweeps.h"
#include "common/number_text.h"

namespace zorbaks {

// A field read leniently (malformed text gives the digits read so far) and
// stored as a double at once.
inline common::Stored ReadLenientField(const std::string& text) { return common::ReadLenient(text).value; }

// The nine fields as numbers.
struct LineValues {
    common::Stored N, E, L, a, b, lambdaMin, lambdaMax, sigma, pulse;
};

// Each field read and stored in the column's order, so that a field too large
// for a double fails at its own store (braced initialisers run in order).
inline LineValues ReadLineFields(const LineFields& fields) {
    return {.N = ReadLenientField(fields.points),
            .E = ReadLenientField(fields.amplitude),
            .L = ReadLenientField(fields.length),
            .a = ReadLenientField(fields.a),
            .b = ReadLenientField(fields.b),
            .lambdaMin = ReadLenientField(fields.lambdaMin),
            .lambdaMax = ReadLenientField(fields.lambdaMax),
            .sigma = ReadLenientField(fields.conductivity),
            .pulse = ReadLenientField(fields.pulse)};
}

// A physical constant held as a double.
inline common::Stored DoubleConstant(double value) { return common::Ext(static_cast<long double>(value)); }

// π and 2π to two decimals, held in extended: the phase figures of both lines
// take a turn as 6.28 and its half as 3.14.
inline constexpr common::Ext kPi = 3.14L;
inline constexpr common::Ext kTwoPi = 6.28L;

}  // namespace zorbaks
