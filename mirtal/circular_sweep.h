#pragma once
// The circular-waveguide sweep: from the window's field texts to the list of
// sweep points (frequency, wall-loss attenuation in Np/m, phase delay over the
// segment reduced to one turn), in the band's 20 equal steps.
#include <string>

#include "extended.h"
#include "sweep.h"

namespace mirtal {

// The input fields as typed, in reading order; the wall-metal index is the
// combo box selection (0 copper, 1 brass, 2 silver, −1 none).
struct CircularFields {
    std::string length = "10";     // L, m
    std::string amplitude = "30";  // E, V/m: read and stored, used by nothing
    std::string radius = "17";     // a, mm
    int metalIndex = -1;
    std::string lambdaMax;  // m
    std::string lambdaMin;  // m
};

class CircularSweep {
public:
    // Reads the fields strictly, in order, then sweeps, handing each point to
    // the receiver the moment it is computed. Calculation errors are thrown.
    void run(const CircularFields& fields, num::SweepReceiver& receiver);

    // The wall conductivity in S/m: set by a calculation that finds a metal
    // selected and kept for later calculations that find none (0 at first).
    double conductivity() const { return sigma_.value(); }

private:
    num::Stored sigma_;
};

}  // namespace mirtal
