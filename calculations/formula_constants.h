#pragma once
// The constants of the three calculations, each at the width its formula
// holds it in.
//
// The formulas keep their rounded decimal constants on purpose (6.28 for a
// turn in the line calculations, 0.793, 8.686, 753.6 …): the printed digits
// depend on exactly these values, so a "more exact" constant would change the
// results. Widths matter as much: an integer enters exactly, an `L` literal is
// the extended value nearest to its decimal, and a constant held as a double
// is that double widened.
#include <iterator>
#include <string_view>

#include "common/extended.h"

namespace calculations {

// A constant held as a double, widened to extended.
constexpr common::Ext AsDouble(double value) { return common::Ext(static_cast<long double>(value)); }

// c, m/s: the band edges are c / λ.
inline constexpr common::Ext kLightSpeed = 300000000;

// Wall loss, circular and rectangular: 8.686 · √(π·μ0·c) / η0 = 8.686 / √120
// = 0.7929…, rounded (μ0 = 4π·10⁻⁷ H/m, η0 = 120π Ω), turns 1 / (a·√(λσ)) into
// the surface-resistance loss in dB/m; 20 / ln 10 = 8.6859…, rounded, takes
// dB to Np.
inline constexpr common::Ext kLossFactor = 0.793L;
inline constexpr common::Ext kDecibelsPerNeper = 8.686L;

// Circular guide.
inline constexpr common::Ext kTwoPi = 6.283185307179586476925286766559L;
inline constexpr common::Ext kMillimetresPerMetre = 1000;
// p'11 = 1.841, the first root of J1' to three places: the TE11 cut-off
// wavelength is λc = 2π·a / p'11.
inline constexpr common::Ext kBesselRoot = 1.841L;
// 1 / (p'11² − 1) = 0.4185…, rounded: the constant of the TE11 loss term
// (fc/f)² + 1 / (p'11² − 1).
inline constexpr common::Ext kCutoffTerm = 0.418L;
inline constexpr common::Ext kCircularSteps = 20;
// The wall metals in the order of the window's list, whose index selects one,
// with their conductivities in S/m.
struct WallMetal {
    std::string_view name;
    long double conductivity;
};
inline constexpr WallMetal kWallMetals[] = {{"copper", 58000000.0L}, {"brass", 20000000.0L}, {"silver", 61000000.0L}};
inline constexpr int kWallMetalCount = static_cast<int>(std::size(kWallMetals));

// Coaxial and rectangular lines: a turn taken as 6.28 rad and its half as
// 3.14, held in extended. They are not 2π and π, and are not to be replaced
// by them.
inline constexpr common::Ext kTurnRounded = 6.28L;
inline constexpr common::Ext kHalfTurnRounded = 3.14L;

// Coaxial line: 2·η0 with η0 = 376.8 Ω, the free-space impedance rounded
// (376.73 Ω); ε0 and μ0 as the calculation holds them, as doubles (textbook
// 8.854e-12 F/m and 1.2566e-6 H/m).
inline constexpr common::Ext kTwiceFreeSpaceImpedance = 753.6L;
inline constexpr common::Ext kVacuumPermittivity = AsDouble(8.842e-12);
inline constexpr common::Ext kVacuumPermeability = AsDouble(1.256e-6);

// Rectangular guide: the dominant wave TE10 (m = 1, n = 0), held as doubles.
inline constexpr common::Ext kModeM = AsDouble(1);
inline constexpr common::Ext kModeN = AsDouble(0);

}  // namespace calculations
