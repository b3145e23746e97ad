#pragma once
// Reading and constants shared by the two line calculations.
#include <string>

#include "common/extended.h"
#include "calculations/line_sweeps.h"
#include "common/number_text.h"

namespace calculations {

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

}  // namespace calculations
