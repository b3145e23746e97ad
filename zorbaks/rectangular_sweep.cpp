#include "line_reading.h"
#include "line_sweeps.h"

namespace zorbaks {
namespace {

using num::Ext;
using num::Stored;

const Ext kPi = 3.14L;
const Ext kTwoPi = 6.28L;
const Ext kLossFactor = 0.793L;
const Ext kDecibelsPerNeper = 8.686L;

// The dominant wave (m = 1, n = 0) of a rectangular guide.
struct RectangularGuide {
    Stored c, a, b, L, sigma, fc;

    // Phase delay over L in radians, reduced to one turn.
    Stored phase(Stored f) const {
        const Ext r = c / ((2 * Ext(a)) * f);
        const Ext s = num::Sqrt(1 - r * r);
        const Ext g = ((kTwoPi * f) * L) / c;
        const Ext x = (s * g) / kTwoPi;  // L in guide wavelengths
        return Stored(((x - num::IntPart(x)) * 2) * kPi);
    }

    // Wall-loss attenuation in Np/m.
    Stored amplitude(Stored f) const {
        const Ext q = (fc / f) * (fc / f);
        const Ext u = (q * ((2 * Ext(b)) / a) + 1) * kLossFactor;
        const Ext v = num::Sqrt((c / f) * sigma) * b;
        const Ext w = num::Sqrt(1 - (fc / f) * (fc / f)) * v;
        return Stored((u / w) / kDecibelsPerNeper);
    }
};

}  // namespace

void RunRectangular(const LineFields& fields, LineReceiver& receiver) {
    // E and the pulse time are read and stored but feed nothing.
    const LineValues in = ReadLineFields(fields);
    RectangularGuide guide;
    guide.L = in.L;
    guide.a = in.a;
    guide.b = in.b;
    guide.sigma = in.sigma;
    guide.c = DoubleConstant(3e8);
    const Stored m = DoubleConstant(1);
    const Stored n = DoubleConstant(0);

    const Stored fmin = guide.c / in.lambdaMax;
    const Stored fmax = guide.c / in.lambdaMin;

    // λc = 2 / √((m/a)² + (n/b)²), formed term by term so that b = 0 fails
    // (0 / 0) even though n = 0 drops it from the value.
    const Ext mOverA = m / guide.a;
    const Ext root = num::Sqrt(mOverA * mOverA);
    const Ext nOverB = n / guide.b;
    const Ext nTerm = nOverB * nOverB;
    const Stored lambdaCutoff = 2 / (root + nTerm);
    guide.fc = guide.c / lambdaCutoff;

    const Stored phaseAtFmin = guide.phase(fmin);
    const Stored phaseAtFmax = guide.phase(fmax);
    const Stored amplitudeAtFmax = guide.amplitude(fmax);
    const Stored amplitudeAtFmin = guide.amplitude(fmin);
    receiver.takeSummary(Summary::Fmax, fmax.value());
    receiver.takeSummary(Summary::Fmin, fmin.value());
    receiver.takeSummary(Summary::AmplitudeAtFmin, amplitudeAtFmin.value());
    receiver.takeSummary(Summary::AmplitudeAtFmax, amplitudeAtFmax.value());
    receiver.takeSummary(Summary::PhaseAtFmax, phaseAtFmax.value());
    receiver.takeSummary(Summary::PhaseAtFmin, phaseAtFmin.value());

    const Stored step = (Ext(fmax) + fmin) / in.N;
    Stored f = fmin;
    num::RunSweep(f, step, fmax, [&] {
        const Stored A = guide.amplitude(f);
        const Stored P = guide.phase(f);
        receiver.takePoint({f.value(), A.value(), P.value()});
    });
}

}  // namespace zorbaks
