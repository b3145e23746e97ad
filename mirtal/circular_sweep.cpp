#include "circular_sweep.h"

#include "number_text.h"

namespace mirtal {
namespace {

using num::Ext;
using num::Stored;

// Constants at the width the formulas need: integers enter exactly, the
// others are the extended values nearest to their decimals.
const Ext kLightSpeed = 300000000;  // m/s
const Ext kMillimetresPerMetre = 1000;
const Ext kTwoPi = 6.283185307179586476925286766559L;
const Ext kBesselRoot = 1.841L;  // first root of J1', TE11 cut-off
const Ext kSteps = 20;
const Ext kCutoffTerm = 0.418L;
const Ext kLossFactor = 0.793L;
const Ext kDecibelsPerNeper = 8.686L;

// Conductivities in S/m by combo-box index: copper, brass, silver.
constexpr long double kMetalConductivity[] = {58000000.0L, 20000000.0L, 61000000.0L};

Stored ReadField(const std::string& text) { return num::ReadStrict(text); }

}  // namespace

void CircularSweep::run(const CircularFields& fields, num::SweepReceiver& receiver) {
    // Fields in reading order; the first that fails to convert ends the run.
    const Stored L = ReadField(fields.length);
    const Stored E = ReadField(fields.amplitude);  // converted, used by nothing
    (void)E;
    Stored a = ReadField(fields.radius);
    if (fields.metalIndex >= 0 && fields.metalIndex <= 2) sigma_ = Ext(kMetalConductivity[fields.metalIndex]);
    const Stored lambdaMax = ReadField(fields.lambdaMax);
    const Stored lambdaMin = ReadField(fields.lambdaMin);

    const Stored fmin = kLightSpeed / lambdaMax;
    const Stored fmax = kLightSpeed / lambdaMin;
    a = a / kMillimetresPerMetre;
    const Stored lambdaCutoff = (kTwoPi * a) / kBesselRoot;
    const Stored fc = kLightSpeed / lambdaCutoff;
    Stored f = fmin;
    const Stored step = (Ext(fmax) - fmin) / kSteps;

    const Stored sigma = sigma_;
    num::RunSweep(f, step, fmax, [&] {
        // q = fc / f is formed afresh wherever it is used and never stored.
        const Stored u = (fc / f) * (fc / f) + kCutoffTerm;
        const Stored s = num::Sqrt(1 - (fc / f) * (fc / f));
        const Stored r = num::Sqrt((kLightSpeed * sigma) / f);
        const Ext numerator = kLossFactor * u;
        const Ext denominator = (a * s) * r;
        const Stored alpha = numerator / denominator;
        const Stored A = alpha / kDecibelsPerNeper;
        const Stored lambda = kLightSpeed / f;
        // The guide wavelength takes the root again in extended, not the rounded s.
        const Stored lambdaGuide = lambda / num::Sqrt(1 - (fc / f) * (fc / f));
        const Stored beta = kTwoPi / lambdaGuide;
        const Ext turns = (beta * L) / kTwoPi;
        const Stored phi = (turns - num::IntPart(turns)) * kTwoPi;
        receiver.takePoint({f.value(), A.value(), phi.value()});
    });
}

}  // namespace mirtal
