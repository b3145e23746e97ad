#include "calculations/count_sweep.h"
#include "calculations/formula_constants.h"
#include "calculations/line_reading.h"
#include "calculations/line_sweeps.h"
#include "calculations/run_steps.h"

namespace calculations {
namespace {

using common::Ext;
using common::Stored;

// The dominant wave (TE10: m = 1, n = 0) of a rectangular guide a wide and
// b high, with cut-off frequency fc.
struct RectangularGuide {
    Stored c, a, b, L, sigma, fc;

    // Phase delay over L in radians, reduced to one turn: L / λg turns with
    // λg = λ / √(1 − (λ / 2a)²), λ = c / f, the fraction × 2 × 3.14.
    Stored phase(Stored f) const {
        NoteStep(RectangularStep::GuideRoot);
        const Ext r = c / ((2 * Ext(a)) * f);
        const Ext s = common::Sqrt(1 - r * r);
        NoteStep(RectangularStep::Phase);
        const Ext g = ((kTurnRounded * f) * L) / c;
        const Ext x = (s * g) / kTurnRounded;  // L in guide wavelengths
        return Stored(((x - common::IntPart(x)) * 2) * kHalfTurnRounded);
    }

    // TE10 wall loss: 0.793·(1 + (2b/a)·(fc/f)²) / (b·√(λσ)·√(1 − (fc/f)²))
    // in dB/m, divided by 8.686 to give Np/m.
    Stored amplitude(Stored f) const {
        NoteStep(RectangularStep::LossNumerator);
        const Ext q = (fc / f) * (fc / f);
        const Ext u = (q * ((2 * Ext(b)) / a) + 1) * kLossFactor;
        NoteStep(RectangularStep::WallRoot);
        const Ext v = common::Sqrt((c / f) * sigma) * b;
        NoteStep(RectangularStep::CutoffRoot);
        const Ext w = common::Sqrt(1 - (fc / f) * (fc / f)) * v;
        NoteStep(RectangularStep::Amplitude);
        return Stored((u / w) / kDecibelsPerNeper);
    }
};

}  // namespace

void RunRectangular(const LineFields& fields, common::LineReceiver& receiver, std::int64_t maxPoints) {
    // E and the pulse time are read and stored but feed nothing. Each stored
    // quantity is noted before it is formed (run_steps.h).
    NoteStep(RectangularStep::Reading);
    const LineValues in = ReadLineFields(fields);
    const Stored c = kLightSpeed;
    const Stored m = kModeM;
    const Stored n = kModeN;

    NoteStep(RectangularStep::Fmin);
    const Stored fmin = c / in.lambdaMax;
    NoteStep(RectangularStep::Fmax);
    const Stored fmax = c / in.lambdaMin;

    // λc = 2 / √((m/a)² + (n/b)²), formed term by term so that b = 0 fails
    // (0 / 0) even though n = 0 drops it from the value.
    NoteStep(RectangularStep::ModeOverA);
    const Ext mOverA = m / in.a;
    const Ext root = common::Sqrt(mOverA * mOverA);
    NoteStep(RectangularStep::ModeOverB);
    const Ext nOverB = n / in.b;
    const Ext nTerm = nOverB * nOverB;
    NoteStep(RectangularStep::CutoffWavelength);
    const Stored lambdaCutoff = 2 / (root + nTerm);
    NoteStep(RectangularStep::CutoffFrequency);
    const RectangularGuide guide{.c = c, .a = in.a, .b = in.b, .L = in.L, .sigma = in.sigma, .fc = c / lambdaCutoff};

    NoteStage(Stage::AtFmin);
    const Stored phaseAtFmin = guide.phase(fmin);
    NoteStage(Stage::AtFmax);
    const Stored phaseAtFmax = guide.phase(fmax);
    const Stored amplitudeAtFmax = guide.amplitude(fmax);
    NoteStage(Stage::AtFmin);
    const Stored amplitudeAtFmin = guide.amplitude(fmin);
    NoteStage(Stage::Setup);
    receiver.takeSummary(common::Summary::Fmax, fmax.value());
    receiver.takeSummary(common::Summary::Fmin, fmin.value());
    receiver.takeSummary(common::Summary::AmplitudeAtFmin, amplitudeAtFmin.value());
    receiver.takeSummary(common::Summary::AmplitudeAtFmax, amplitudeAtFmax.value());
    receiver.takeSummary(common::Summary::PhaseAtFmax, phaseAtFmax.value());
    receiver.takeSummary(common::Summary::PhaseAtFmin, phaseAtFmin.value());

    NoteStep(RectangularStep::FrequencyStep);
    SweepByPointCount(
        fmin, fmax, in.N, maxPoints,
        [&](const Stored f) {
            const Stored A = guide.amplitude(f);
            const Stored P = guide.phase(f);
            return common::SweepPoint{f.value(), A.value(), P.value()};
        },
        receiver);
}

}  // namespace calculations
