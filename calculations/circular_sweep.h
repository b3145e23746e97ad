#pragma once
// The circular-waveguide sweep: from the window's field texts to the list of
// sweep points (frequency, wall-loss attenuation in Np/m, phase delay over the
// segment reduced to one turn), in the band's 20 equal steps.
#include <cstdint>
#include <string>

#include "common/extended.h"
#include "common/sweep.h"

namespace calculations {

// The input fields as typed; the wall-metal index is the combo box selection
// (an index of kWallMetals, −1 none). The calculation reads them in its own
// order: length, amplitude, radius, metal, then λmax before λmin.
struct CircularFields {
    std::string length;     // L, m
    std::string amplitude;  // E, V/m: read and stored, used by nothing
    std::string radius;     // a, mm
    int metalIndex = -1;
    std::string lambdaMin;  // m
    std::string lambdaMax;  // m
};

// The initial texts of the window's fields, with no metal selected.
CircularFields CircularDefaults();

// What one calculation hands to the next: the wall conductivity in S/m, set
// by a calculation that finds a metal selected and kept for later ones that
// find none (0 at first). The window keeps one for its whole life.
struct CircularState {
    common::Stored conductivity;
};

// Reads the fields strictly, in order, then sweeps, handing each point to the
// receiver the moment it is computed; a sweep is bounded at `maxPoints`.
// Calculation errors are thrown; what was handed on before stays handed on.
void RunCircular(const CircularFields& fields, CircularState& state, common::SweepReceiver& receiver,
                 std::int64_t maxPoints = common::kDefaultMaxSweepPoints);

}  // namespace calculations
