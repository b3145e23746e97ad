#pragma once
// Where a calculation is while it runs: the stored quantity it is forming.
//
// Each calculation notes its steps as it goes. The notes go nowhere unless a
// dry run listens on the same thread (to name the step and the fields behind
// a failure), so a run pays one thread-local load and a test per note and
// its arithmetic is untouched.
#include <cstdint>
#include <functional>

#include "common/extended.h"
#include "common/sweep.h"

namespace calculations {

// Where a formula is used. The band edges and the sweep points use the same
// formulas at different frequencies, which come from different fields.
enum class Stage {
    Setup,   // before the sweep, at no particular frequency
    AtFmin,  // a summary value at f = fmin
    AtFmax,  // a summary value at f = fmax
    Sweep,   // a sweep point, or the chain of frequencies
};

// The quantities each calculation stores, in the order it forms them.
enum class CircularStep {
    Reading,  // the fields, read in order
    Fmin,
    Fmax,
    RadiusInMetres,
    CutoffWavelength,
    CutoffFrequency,
    FrequencyStep,
    LossTerm,     // u
    CutoffRoot,   // s
    WallRoot,     // r
    Attenuation,  // α
    Amplitude,    // A
    Wavelength,   // λ
    GuideWavelength,
    PhaseConstant,  // β
    Phase,          // φ
    NextFrequency,
};

enum class CoaxialStep {
    Reading,
    Fmin,
    Fmax,
    Fmid,
    PulseLow,
    PulseHigh,
    SurfaceResistance,  // Rs
    GeometryFactor,     // G
    Attenuation,        // α
    PhaseFraction,      // φ at a band edge
    FrequencyStep,
    Phase,  // p of a sweep point
    NextFrequency,
};

enum class RectangularStep {
    Reading,
    Fmin,
    Fmax,
    ModeOverA,  // m / a
    ModeOverB,  // n / b
    CutoffWavelength,
    CutoffFrequency,
    GuideRoot,      // √(1 − r²) of the phase
    Phase,          // P
    LossNumerator,  // u
    WallRoot,       // v
    CutoffRoot,     // w
    Amplitude,      // A
    FrequencyStep,
    NextFrequency,
};

// A dry run listening on this thread.
class StepListener {
public:
    virtual ~StepListener() = default;
    virtual void noteStage(Stage stage) = 0;
    virtual void noteStep(int step) = 0;
    // Thrown (not as a calculation error) once the dry run is abandoned;
    // called for every point, on any thread.
    virtual void checkAbandoned() const = 0;
    // The sweep ended with a calculation error: find the point or the step
    // of the chain that failed, computing `point` at its frequency here.
    virtual void traceFailure(common::FrequencyChain chain, const std::function<void(common::Stored)>& point) = 0;
};

namespace detail {
inline thread_local StepListener* listener = nullptr;
}  // namespace detail

inline void NoteStage(Stage stage) {
    if (StepListener* listener = detail::listener) listener->noteStage(stage);
}

template <class Step>
void NoteStep(Step step) {
    if (StepListener* listener = detail::listener) listener->noteStep(static_cast<int>(step));
}

// The sweep of every calculation: common::SweepBand, points, bound and errors
// alike. Under a dry run the points are also checked for abandonment, and a
// failure is traced to its point and step.
template <class PointAt>
void SweepBandNoted(common::Stored fmin, common::Stored step, common::Stored fmax, std::int64_t limit, PointAt pointAt,
                    common::SweepReceiver& receiver) {
    StepListener* listener = detail::listener;
    if (!listener) {
        common::SweepBand(fmin, step, fmax, limit, pointAt, receiver);
        return;
    }
    listener->noteStage(Stage::Sweep);
    const auto checked = [&](common::Stored f) {
        listener->checkAbandoned();
        return pointAt(f);
    };
    try {
        common::SweepBand(fmin, step, fmax, limit, checked, receiver);
    } catch (const common::EMathError&) {
        listener->traceFailure(common::FrequencyChain(fmin, step, fmax), [&](common::Stored f) { pointAt(f); });
        throw;
    }
}

}  // namespace calculations
