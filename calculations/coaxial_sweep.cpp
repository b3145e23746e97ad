#include "calculations/count_sweep.h"
#include "calculations/formula_constants.h"
#include "calculations/line_reading.h"
#include "calculations/line_sweeps.h"
#include "calculations/run_steps.h"

namespace calculations {
namespace {

using common::Ext;
using common::Stored;

// An air-filled coaxial line: inner radius a, outer radius b, length L.
struct CoaxialLine {
    Stored a, b, L, sigma, eps0, mu0;

    // Wall-loss attenuation at f, in its three stored parts: the surface
    // resistance Rs = √(π·f·μ0 / σ) (π as 3.14) over 2·η0·b, the geometry factor
    // G = (b/a + 1) / ln(b/a), and α = (Rs / (2·η0·b)) / G. The textbook
    // conductor loss multiplies by G; this calculation divides, and its
    // digits are kept.
    Stored attenuation(Stored f) const {
        NoteStep(CoaxialStep::SurfaceResistance);
        const Ext root = common::Sqrt(((kHalfTurnRounded * f) * mu0) / sigma);
        const Stored Rs = root / (kTwiceFreeSpaceImpedance * b);
        NoteStep(CoaxialStep::GeometryFactor);
        const Ext numerator = b / a + 1;
        const Ext logarithm = common::Ln(b / a);
        const Stored G = numerator / logarithm;
        NoteStep(CoaxialStep::Attenuation);
        return Stored(Rs / G);
    }

    // The phase length β·L = 2π·f·√(ε0·μ0)·L in radians, extended and never
    // stored. Its fraction is what the summary shows, and the phase figure
    // is that fraction × 2 × 3.14: the radians are reduced as if they were
    // turns, and those digits are kept.
    Ext phaseLength(Stored f) const { return common::Sqrt(eps0 * mu0) * ((kTurnRounded * L) * f); }

    // The fractional part, truncated toward zero through a 64-bit integer.
    static Ext fraction(Ext t) {
        const std::int64_t whole = common::TruncToInt64(t);
        return t - Ext(whole);
    }
};

}  // namespace

void RunCoaxial(const LineFields& fields, common::LineReceiver& receiver, std::int64_t maxPoints) {
    // E is read and stored but feeds nothing; τ only feeds the pulse band.
    // Each stored quantity is noted before it is formed (run_steps.h).
    NoteStep(CoaxialStep::Reading);
    const LineValues in = ReadLineFields(fields);
    const CoaxialLine line{
        .a = in.a, .b = in.b, .L = in.L, .sigma = in.sigma, .eps0 = kVacuumPermittivity, .mu0 = kVacuumPermeability};
    const Stored c = kLightSpeed;

    NoteStep(CoaxialStep::Fmin);
    const Stored fmin = c / in.lambdaMax;
    NoteStep(CoaxialStep::Fmax);
    const Stored fmax = c / in.lambdaMin;
    NoteStep(CoaxialStep::Fmid);
    const Stored fmid = (Ext(fmin) + fmax) / 2;
    // The pulse band fmid ∓ 1/τ feeds no output; it only fails for τ = 0.
    NoteStep(CoaxialStep::PulseLow);
    [[maybe_unused]] const Stored pulseLow = fmid - (1 / Ext(in.pulse));
    NoteStep(CoaxialStep::PulseHigh);
    [[maybe_unused]] const Stored pulseHigh = (1 / Ext(in.pulse)) + fmid;
    receiver.takeSummary(common::Summary::Fmax, fmax.value());
    receiver.takeSummary(common::Summary::Fmin, fmin.value());

    NoteStage(Stage::AtFmin);
    const Stored alphaMin = line.attenuation(fmin);
    receiver.takeSummary(common::Summary::AmplitudeAtFmin, alphaMin.value());
    NoteStage(Stage::AtFmax);
    const Stored alphaMax = line.attenuation(fmax);
    receiver.takeSummary(common::Summary::AmplitudeAtFmax, alphaMax.value());

    NoteStage(Stage::AtFmin);
    NoteStep(CoaxialStep::PhaseFraction);
    const Stored phiMin = CoaxialLine::fraction(line.phaseLength(fmin));
    NoteStage(Stage::AtFmax);
    NoteStep(CoaxialStep::PhaseFraction);
    const Stored phiMax = CoaxialLine::fraction(line.phaseLength(fmax));
    receiver.takeSummary(common::Summary::PhaseAtFmax, phiMax.value());
    receiver.takeSummary(common::Summary::PhaseAtFmin, phiMin.value());

    NoteStage(Stage::Setup);
    NoteStep(CoaxialStep::FrequencyStep);
    SweepByPointCount(
        fmin, fmax, in.N, maxPoints,
        [&](const Stored f) {
            const Stored alpha = line.attenuation(f);
            NoteStep(CoaxialStep::Phase);
            const Stored p = (CoaxialLine::fraction(line.phaseLength(f)) * 2) * kHalfTurnRounded;
            return common::SweepPoint{f.value(), alpha.value(), p.value()};
        },
        receiver);
}

}  // namespace calculations
