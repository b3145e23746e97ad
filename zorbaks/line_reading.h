#pragma once
// Reading and constants shared by the two line calculations.
#include <string>

#include "extended.h"
#include "line_sweeps.h"
#include "number_text.h"

namespace zorbaks {

// A field read leniently (malformed text gives the digits read so far) and
// stored as a double at once.
inline num::Stored ReadLenientField(const std::string& text) { return num::ReadLenient(text).value; }

// The nine fields as numbers, each read and stored in the column's order
// (a field too large for a double fails at its own store).
struct LineValues {
    num::Stored N, E, L, a, b, lambdaMin, lambdaMax, sigma, pulse;
};

inline LineValues ReadLineFields(const LineFields& fields) {
    LineValues v;
    v.N = ReadLenientField(fields.points);
    v.E = ReadLenientField(fields.amplitude);
    v.L = ReadLenientField(fields.length);
    v.a = ReadLenientField(fields.a);
    v.b = ReadLenientField(fields.b);
    v.lambdaMin = ReadLenientField(fields.lambdaMin);
    v.lambdaMax = ReadLenientField(fields.lambdaMax);
    v.sigma = ReadLenientField(fields.conductivity);
    v.pulse = ReadLenientField(fields.pulse);
    return v;
}

// A physical constant held as a double.
inline num::Stored DoubleConstant(double value) { return num::Ext(static_cast<long double>(value)); }

}  // namespace zorbaks
