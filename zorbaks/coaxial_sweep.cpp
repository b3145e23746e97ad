#include "line_sweeps.h"
#include "line_reading.h"

namespace zorbaks {
namespace {

using num::Ext;
using num::Stored;

const Ext kPi = 3.14L;
const Ext kTwoPi = 6.28L;
const Ext kFreeSpaceImpedance = 753.6L;  // 2 · 376.8 Ω

struct CoaxialLine {
    Stored a, b, L, sigma, eps0, mu0;

    // Wall-loss attenuation at f, in its three stored parts.
    Stored attenuation(Stored f) const {
        const Ext root = num::Sqrt(((kPi * f) * mu0) / sigma);
        const Stored Rs = root / (kFreeSpaceImpedance * b);
        const Ext numerator = b / a + 1;
        const Ext logarithm = num::Ln(b / a);
        const Stored G = numerator / logarithm;
        return Stored(Rs / G);
    }

    // Phase length in turns, extended and never stored.
    Ext turns(Stored f) const { return num::Sqrt(eps0 * mu0) * ((kTwoPi * L) * f); }

    // The fraction of a turn, truncated toward zero through a 64-bit integer.
    static Ext fraction(Ext t) {
        const std::int64_t whole = num::TruncToInt64(t);
        return t - Ext(whole);
    }
};

}  // namespace

void RunCoaxial(const LineFields& fields, LineReceiver& receiver) {
    // E is read and stored but feeds nothing; τ only feeds the pulse band.
    const LineValues in = ReadLineFields(fields);
    CoaxialLine line;
    line.L = in.L;
    line.a = in.a;
    line.b = in.b;
    line.sigma = in.sigma;
    line.eps0 = DoubleConstant(8.842e-12);
    const Stored c = DoubleConstant(3e8);
    line.mu0 = DoubleConstant(1.256e-6);

    const Stored fmin = c / in.lambdaMax;
    const Stored fmax = c / in.lambdaMin;
    const Stored fmid = (Ext(fmin) + fmax) / 2;
    // The pulse band feeds no output; it only fails for τ = 0.
    const Stored pulseLow = fmid - (1 / Ext(in.pulse));
    const Stored pulseHigh = (1 / Ext(in.pulse)) + fmid;
    (void)pulseLow;
    (void)pulseHigh;
    receiver.takeSummary(Summary::Fmax, fmax.value());
    receiver.takeSummary(Summary::Fmin, fmin.value());

    const Stored alphaMin = line.attenuation(fmin);
    receiver.takeSummary(Summary::AmplitudeAtFmin, alphaMin.value());
    const Stored alphaMax = line.attenuation(fmax);
    receiver.takeSummary(Summary::AmplitudeAtFmax, alphaMax.value());

    const Stored phiMin = CoaxialLine::fraction(line.turns(fmin));
    const Stored phiMax = CoaxialLine::fraction(line.turns(fmax));
    receiver.takeSummary(Summary::PhaseAtFmax, phiMax.value());
    receiver.takeSummary(Summary::PhaseAtFmin, phiMin.value());

    const Stored step = (Ext(fmax) + fmin) / in.N;
    Stored f = fmin;
    num::RunSweep(f, step, fmax, [&] {
        const Stored alpha = line.attenuation(f);
        const Stored p = (CoaxialLine::fraction(line.turns(f)) * 2) * kPi;
        receiver.takePoint({f.value(), alpha.value(), p.value()});
    });
}

}  // namespace zorbaks
