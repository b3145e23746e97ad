/*
 * The initial texts in LineFields order: N, E, L, a, b, λmin, λmax, σ, τ.
 */
#include "line_sweeps.h"

namespace zorbaks {

LineFields CoaxialDefaults() {
    return {"100", "20", "3.5", "5e-3", "18e-3", "36e-3", "30", "2.7e+7", "150e-9"};
}

LineFields RectangularDefaults() {
    return {"100", "30", "15", "58e-3", "29e-3", "58e-3", "115e-3", "5.7e+7", "1.2e-9"};
}

}  // namespace zorbaks
