#include "mirtal/circular_sweep.h"

#include "common/number_text.h"

namespace mirtal {
namespace {

using common::Ext;
using common::Stored;

// Constants at the width the formulas need: integers enter exactly, the
// others are the extended values nearest to their decimals.
const Ext kLightSpeed = 300000000;  // c, m/s
const Ext kMillimetresPerMetre = 1000;
const Ext kTwoPi = 6.283185307179586476925286766559L;
// p'11 = 1.841, the first root of J1' to three places: the TE11 cut-off
// wavelength is λc = 2π·a / p'11.
const Ext kBesselRoot = 1.841L;
const Ext kSteps = 20;
// 1 / (p'11² − 1) = 0.4185…, rounded: the constant of the TE11 loss term
// (fc/f)² + 1 / (p'11² − 1).
const Ext kCutoffTerm = 0.418L;
// 8.686 · √(π·μ0·c) / η0 = 8.686 / √120 = 0.7929…, rounded (μ0 = 4π·10⁻⁷ H/m,
// η0 = 120π Ω): turns 1 / (a·√(λσ)) into the surface-resistance loss in dB/m.
const Ext kLossFactor = 0.793L;
const Ext kDecibelsPerNeper = 8.686L;  // 20 / ln 10 = 8.6859, rounded

// Conductivities in S/m by combo-box index: copper, brass, silver.
constexpr long double kMetalConductivity[] = {58000000.0L, 20000000.0L, 61000000.0L};

Stored ReadField(const std::string& text) { return common::ReadStrict(text); }

}  // namespace

void RunCircular(const CircularFields& fields, CircularState& state, common::SweepReceiver& receiver,
                 std::int64_t maxPoints) {
    // Fields in reading order; the first that fails to convert ends the run.
    const Stored L = ReadField(fields.length);
    [[maybe_unused]] const Stored E = ReadField(fields.amplitude);  // converted, used by nothing
    Stored a = ReadField(fields.radius);
    if (fields.metalIndex >= 0 && fields.metalIndex <= 2)
        state.conductivity = Ext(kMetalConductivity[fields.metalIndex]);
    const Stored lambdaMax = ReadField(fields.lambdaMax);
    const Stored lambdaMin = ReadField(fields.lambdaMin);

    const Stored fmin = kLightSpeed / lambdaMax;
    const Stored fmax = kLightSpeed / lambdaMin;
    a = a / kMillimetresPerMetre;
    const Stored lambdaCutoff = (kTwoPi * a) / kBesselRoot;
    const Stored fc = kLightSpeed / lambdaCutoff;
    const Stored step = (Ext(fmax) - fmin) / kSteps;

    const Stored sigma = state.conductivity;
    common::SweepBand(fmin, step, fmax, maxPoints, [&](const Stored f) {
        // TE11 wall loss: α = 0.793·((fc/f)² + 0.418) / (a·√(1 − (fc/f)²)·√(λσ))
        // in dB/m, with λ = c / f; A = α / 8.686 in Np/m.
        // q = fc / f is formed afresh wherever it is used and never stored.
        const Stored u = (fc / f) * (fc / f) + kCutoffTerm;
        const Stored s = common::Sqrt(1 - (fc / f) * (fc / f));
        const Stored r = common::Sqrt((kLightSpeed * sigma) / f);
        const Ext numerator = kLossFactor * u;
        const Ext denominator = (a * s) * r;
        const Stored alpha = numerator / denominator;
        const Stored A = alpha / kDecibelsPerNeper;
        // Phase over L: β = 2π / λg with λg = λ / √(1 − (fc/f)²), reduced to
        // one turn. The guide wavelength takes the root again in extended,
        // not the rounded s.
        const Stored lambda = kLightSpeed / f;
        const Stored lambdaGuide = lambda / common::Sqrt(1 - (fc / f) * (fc / f));
        const Stored beta = kTwoPi / lambdaGuide;
        const Ext turns = (beta * L) / kTwoPi;
        const Stored phi = (turns - common::IntPart(turns)) * kTwoPi;
        return common::SweepPoint{f.value(), A.value(), phi.value()};
    }, receiver);
}

}  // namespace mirtal
