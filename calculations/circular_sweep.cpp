#include "calculations/circular_sweep.h"

#include "calculations/formula_constants.h"
#include "calculations/run_steps.h"
#include "common/number_text.h"

namespace calculations {
namespace {

using common::Ext;
using common::Stored;

Stored ReadField(const std::string& text) { return common::ReadStrict(text); }

}  // namespace

void RunCircular(const CircularFields& fields, CircularState& state, common::SweepReceiver& receiver,
                 std::int64_t maxPoints) {
    // Fields in reading order; the first that fails to convert ends the run.
    // Each stored quantity is noted before it is formed (run_steps.h).
    NoteStep(CircularStep::Reading);
    const Stored L = ReadField(fields.length);
    [[maybe_unused]] const Stored E = ReadField(fields.amplitude);  // converted, used by nothing
    Stored a = ReadField(fields.radius);
    if (fields.metalIndex >= 0 && fields.metalIndex < kWallMetalCount)
        state.conductivity = Ext(kWallMetals[fields.metalIndex].conductivity);
    const Stored lambdaMax = ReadField(fields.lambdaMax);
    const Stored lambdaMin = ReadField(fields.lambdaMin);

    NoteStep(CircularStep::Fmin);
    const Stored fmin = kLightSpeed / lambdaMax;
    NoteStep(CircularStep::Fmax);
    const Stored fmax = kLightSpeed / lambdaMin;
    NoteStep(CircularStep::RadiusInMetres);
    a = a / kMillimetresPerMetre;
    NoteStep(CircularStep::CutoffWavelength);
    const Stored lambdaCutoff = (kTwoPi * a) / kBesselRoot;
    NoteStep(CircularStep::CutoffFrequency);
    const Stored fc = kLightSpeed / lambdaCutoff;
    NoteStep(CircularStep::FrequencyStep);
    const Stored step = (Ext(fmax) - fmin) / kCircularSteps;

    const Stored sigma = state.conductivity;
    SweepBandNoted(
        fmin, step, fmax, maxPoints,
        [&](const Stored f) {
            // TE11 wall loss: α = 0.793·((fc/f)² + 0.418) / (a·√(1 − (fc/f)²)·√(λσ))
            // in dB/m, with λ = c / f; A = α / 8.686 in Np/m.
            // q = fc / f is formed afresh wherever it is used and never stored.
            NoteStep(CircularStep::LossTerm);
            const Stored u = (fc / f) * (fc / f) + kCutoffTerm;
            NoteStep(CircularStep::CutoffRoot);
            const Stored s = common::Sqrt(1 - (fc / f) * (fc / f));
            NoteStep(CircularStep::WallRoot);
            const Stored r = common::Sqrt((kLightSpeed * sigma) / f);
            NoteStep(CircularStep::Attenuation);
            const Ext numerator = kLossFactor * u;
            const Ext denominator = (a * s) * r;
            const Stored alpha = numerator / denominator;
            NoteStep(CircularStep::Amplitude);
            const Stored A = alpha / kDecibelsPerNeper;
            // Phase over L: β = 2π / λg with λg = λ / √(1 − (fc/f)²), reduced to
            // one turn. The guide wavelength takes the root again in extended,
            // not the rounded s.
            NoteStep(CircularStep::Wavelength);
            const Stored lambda = kLightSpeed / f;
            NoteStep(CircularStep::GuideWavelength);
            const Stored lambdaGuide = lambda / common::Sqrt(1 - (fc / f) * (fc / f));
            NoteStep(CircularStep::PhaseConstant);
            const Stored beta = kTwoPi / lambdaGuide;
            NoteStep(CircularStep::Phase);
            const Ext turns = (beta * L) / kTwoPi;
            const Stored phi = (turns - common::IntPart(turns)) * kTwoPi;
            return common::SweepPoint{f.value(), A.value(), phi.value()};
        },
        receiver);
}

}  // namespace calculations
