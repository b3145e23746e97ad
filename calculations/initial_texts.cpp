// The initial texts of the windows' fields, which linesweep takes for every
// option left out.
#include "calculations/circular_sweep.h"
#include "calculations/line_sweeps.h"

namespace calculations {

// No metal is selected (index −1, outside kWallMetals), and both wavelength fields start empty.
CircularFields CircularDefaults() {
    return {.length = "10", .amplitude = "30", .radius = "17", .metalIndex = -1, .lambdaMin = "", .lambdaMax = ""};
}

LineFields CoaxialDefaults() {
    return {.points = "100",
            .amplitude = "20",
            .length = "3.5",
            .a = "5e-3",
            .b = "18e-3",
            .lambdaMin = "36e-3",
            .lambdaMax = "30",
            .conductivity = "2.7e+7",
            .pulse = "150e-9"};
}

// λmax = 115e-3 is just below the TE10 cut-off 2a = 116e-3, so fmin = c/0.115 stays above fc and
// √(1 − (fc/f)²) has a non-negative argument.
LineFields RectangularDefaults() {
    return {.points = "100",
            .amplitude = "30",
            .length = "15",
            .a = "58e-3",
            .b = "29e-3",
            .lambdaMin = "58e-3",
            .lambdaMax = "115e-3",
            .conductivity = "5.7e+7",
            .pulse = "1.2e-9"};
}

}  // namespace calculations
