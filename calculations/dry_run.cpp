/*
 * Runs one calculation (circular guide, coaxial line or rectangular guide) with a Listener in
 * place of the window's receiver, to find out where and why it fails without showing any results.
 * The Listener records the last stage and step the calculation notes and counts the points it
 * delivers. When a calculation error ends the run, Fill turns the last step into its formula and
 * the fields that feed it, adds the fields behind the frequency at that stage, and reads each
 * one's value. A stop request abandons the run, and the circular dry run works on a copy of the
 * carried state.
 */
#include "calculations/dry_run.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "calculations/line_reading.h"
#include "common/errors.h"
#include "common/number_text.h"

namespace calculations {
namespace {

using common::Stored;

// Thrown through the calculation once the dry run is abandoned. It is not a
// calculation error, so the sweep does not take it for a failing point.
struct Abandoned {};

// What a step forms and which fields feed it besides the frequency.
template <class Field>
struct StepInfo {
    const char* formula;
    // Fields other than the frequency's own; when atFrequency is set, Fill adds the fields of the
    // stage's frequency to these.
    std::vector<Field> fields;
    bool atFrequency = false;  // it uses the frequency of its stage
};

// The receiver and the step listener of one dry run on this thread: drops
// what the calculation hands on, counts the points and keeps the last note.
class Listener final : public common::LineReceiver, public StepListener {
public:
    // Makes itself the current listener and remembers the one it replaces, so the destructor can
    // put that one back however the dry run ends, exception included.
    Listener(std::stop_token stop, int nextFrequencyStep)
        : stop_(std::move(stop)), nextFrequencyStep_(nextFrequencyStep), previous_(detail::listener) {
        detail::listener = this;
    }
    ~Listener() override { detail::listener = previous_; }
    // Not copyable: a copy's destructor would restore previous_ a second time.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    // Summaries are dropped because only the failure's place and the point count matter here.
    void takeSummary(common::Summary, double) override {}
    // points_ is used twice: traceFailure replays this many advances, and Fill tests it for zero
    // to tell the first point from later ones.
    void takePoint(const common::SweepPoint&) override { ++points_; }

    void noteStage(Stage stage) override { stage_ = stage; }
    void noteStep(int step) override { step_ = step; }
    // Fill catches Abandoned and marks the outcome as abandoned rather than failed.
    void checkAbandoned() const override {
        if (stop_.stop_requested()) throw Abandoned{};
    }

    // The points delivered were computed, in blocks on other threads too;
    // the one after them, or the step of the chain to it, failed. Both are
    // formed again here, where the notes are heard.
    void traceFailure(common::FrequencyChain chain, const std::function<void(Stored)>& point) override {
        // The frequency step is blamed first, so an advance that throws leaves step_ on
        // NextFrequency.
        stage_ = Stage::Sweep;
        step_ = nextFrequencyStep_;
        // Replays the chain once per delivered point to reach the failing frequency. Stop is
        // checked at k = 0, 65536, 131072 and so on, so a long replay can still be abandoned.
        for (std::int64_t k = 0; k < points_; ++k) {
            if ((k & 0xFFFF) == 0) checkAbandoned();
            try {
                chain.advance();
            } catch (const common::EMathError&) {
                return;
            }
        }
        try {
            // Computing the point again updates step_ through its step notes, so if it throws,
            // step_ holds the formula that failed.
            point(chain.frequency());
        } catch (const common::EMathError&) {
            return;
        }
        // The point computes here: only the step to it is left to blame.
        step_ = nextFrequencyStep_;
    }

    std::int64_t points() const { return points_; }
    Stage stage() const { return stage_; }
    int step() const { return step_; }

private:
    std::stop_token stop_;
    int nextFrequencyStep_;
    StepListener* previous_;
    std::int64_t points_ = 0;
    Stage stage_ = Stage::Setup;
    int step_ = 0;
};

// Runs `run` with a listener on this thread and fills in what every dry run
// has; `describe(step)` gives the step's StepInfo, `frequencyFields(stage,
// firstPoint)` the fields of the frequency at a stage, `readingFailure()` the
// field whose reading fails, `valueOf(field)` what a field reads.
template <class Field, class Outcome, class Run, class Describe, class FrequencyFields, class ReadingFailure,
          class ValueOf>
void Fill(Outcome& outcome, std::stop_token stop, int readingStep, int nextFrequencyStep, Run run, Describe describe,
          FrequencyFields frequencyFields, ReadingFailure readingFailure, ValueOf valueOf,
          std::vector<Field> countFields) {
    // Lives only for this run; its destructor restores the previous listener when Fill returns.
    Listener listener(std::move(stop), nextFrequencyStep);
    std::vector<Field> fields;
    try {
        run(listener);
    } catch (const Abandoned&) {
        outcome.abandoned = true;
        return;
    } catch (const common::ETooManyPoints& error) {
        outcome.error = error.message();
        outcome.tooManyPoints = true;
        outcome.stage = Stage::Sweep;
        fields = std::move(countFields);
    } catch (const common::Exception& error) {
        outcome.error = error.message();
        outcome.stage = listener.stage();
        // A failure while reading has no formula to show; the failing field is found by reading
        // the fields again.
        if (listener.step() == readingStep) {
            fields = {readingFailure()};
        } else {
            const StepInfo<Field> info = describe(listener.step());
            outcome.step = info.formula;
            fields = info.fields;
            if (info.atFrequency) {
                // With no points delivered, f is still fmin, so only the field behind fmin feeds
                // it. After, say, 3 points f = fmin + 3·step, so the step's fields feed it as
                // well.
                const std::vector<Field> more = frequencyFields(outcome.stage, listener.points() == 0);
                fields.insert(fields.end(), more.begin(), more.end());
            }
        }
    }
    // Also reached when the run succeeds; fields is then empty, so only the point count is filled
    // in.
    outcome.points = listener.points();
    // Sorting then unique leaves each field once, in enum order, even when a step and its
    // frequency both name the same field.
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    for (const Field field : fields) {
        typename Outcome::Feed feed{.field = field};
        // A field whose reading throws is still listed, with read left false.
        try {
            feed.value = valueOf(field);
            feed.read = true;
        } catch (const common::Exception&) {
        }
        outcome.feeds.push_back(feed);
    }
}

// Circular guide.

StepInfo<CircularField> DescribeCircular(int step) {
    using F = CircularField;
    // The reading step breaks out to blank info; Fill never describes it, since it names the
    // failing field instead.
    switch (static_cast<CircularStep>(step)) {
        case CircularStep::Reading:
            break;
        case CircularStep::Fmin:
            return {"fmin = c / λmax", {F::LambdaMax}};
        case CircularStep::Fmax:
            return {"fmax = c / λmin", {F::LambdaMin}};
        case CircularStep::RadiusInMetres:
            return {"a = a / 1000", {F::Radius}};
        case CircularStep::CutoffWavelength:
            return {"λc = 2π·a / 1.841", {F::Radius}};
        case CircularStep::CutoffFrequency:
            return {"fc = c / λc", {F::Radius}};
        case CircularStep::FrequencyStep:
            return {"Δf = (fmax − fmin) / 20", {F::LambdaMax, F::LambdaMin}};
        case CircularStep::LossTerm:
            return {"u = (fc / f)² + 0.418", {F::Radius}, true};
        case CircularStep::CutoffRoot:
            return {"s = √(1 − (fc / f)²)", {F::Radius}, true};
        case CircularStep::WallRoot:
            // σ comes from the selected metal or from the carried conductivity, so Metal stands
            // for it.
            return {"r = √(c·σ / f)", {F::Metal}, true};
        case CircularStep::Attenuation:
            return {"α = 0.793·u / (a·s·r)", {F::Radius, F::Metal}, true};
        case CircularStep::Amplitude:
            return {"A = α / 8.686", {F::Radius, F::Metal}, true};
        case CircularStep::Wavelength:
            // Uses only the frequency, so the list is empty; Fill supplies the frequency's fields.
            return {"λ = c / f", {}, true};
        case CircularStep::GuideWavelength:
            return {"λg = λ / √(1 − (fc / f)²)", {F::Radius}, true};
        case CircularStep::PhaseConstant:
            return {"β = 2π / λg", {F::Radius}, true};
        case CircularStep::Phase:
            return {"φ = 2π·(x − [x]), x = β·L / 2π", {F::Length, F::Radius}, true};
        // Not at a frequency: the step's inputs are Δf's own fields.
        case CircularStep::NextFrequency:
            return {"f = f + Δf", {F::LambdaMax, F::LambdaMin}};
    }
    return {"", {}};
}

// Ends with the field's error, as the run reads it: the strict reading, then
// the store as a double.
Stored ReadCircular(const CircularFields& fields, CircularField field) {
    switch (field) {
        case CircularField::Length:
            return common::ReadStrict(fields.length);
        case CircularField::Amplitude:
            return common::ReadStrict(fields.amplitude);
        case CircularField::Radius:
            return common::ReadStrict(fields.radius);
        case CircularField::LambdaMax:
            return common::ReadStrict(fields.lambdaMax);
        case CircularField::LambdaMin:
            return common::ReadStrict(fields.lambdaMin);
        // Metal has no text to read; DryRunCircular answers it from the carried conductivity
        // before reaching here.
        case CircularField::Metal:
            break;
    }
    return Stored();
}

// Line calculations.

std::vector<LineField> LineFrequencyFields(Stage stage, bool firstPoint) {
    // Maps each stage to the wavelengths behind its frequency: fmin = c / λmax and fmax = c /
    // λmin.
    switch (stage) {
        case Stage::Setup:
            break;
        case Stage::AtFmin:
            return {LineField::LambdaMax};
        case Stage::AtFmax:
            return {LineField::LambdaMin};
        case Stage::Sweep:
            // The first sweep point is fmin itself; later ones add step = (fmax + fmin) / N, which
            // brings in N and both wavelengths.
            if (firstPoint) return {LineField::LambdaMax};
            return {LineField::Points, LineField::LambdaMin, LineField::LambdaMax};
    }
    return {};
}

// Returns a reference into fields, so the caller must keep fields alive. Pulse, and any value
// outside the cases, falls through to fields.pulse, so a reference is always returned.
const std::string& LineText(const LineFields& fields, LineField field) {
    switch (field) {
        case LineField::Points:
            return fields.points;
        case LineField::Amplitude:
            return fields.amplitude;
        case LineField::Length:
            return fields.length;
        case LineField::A:
            return fields.a;
        case LineField::B:
            return fields.b;
        case LineField::LambdaMin:
            return fields.lambdaMin;
        case LineField::LambdaMax:
            return fields.lambdaMax;
        case LineField::Conductivity:
            return fields.conductivity;
        case LineField::Pulse:
            break;
    }
    return fields.pulse;
}

// Searched in this order, so when several texts are bad, the first in this list is the one named.
constexpr LineField kLineReadingOrder[] = {
    LineField::Points,    LineField::Amplitude, LineField::Length,       LineField::A,    LineField::B,
    LineField::LambdaMin, LineField::LambdaMax, LineField::Conductivity, LineField::Pulse};

// The first field whose lenient reading and store fail, as the run reads them.
LineField LineReadingFailure(const LineFields& fields) {
    // Only whether the reading throws matters; the value read is discarded.
    for (const LineField field : kLineReadingOrder) {
        try {
            ReadLenientField(LineText(fields, field));
        } catch (const common::Exception&) {
            return field;
        }
    }
    return LineField::Points;  // not reached: the run failed in its reading
}

// The inputs of step = (fmax + fmin) / N, blamed for the frequency step, the next-frequency step
// and the point limit.
const std::vector<LineField> kLineCountFields = {LineField::Points, LineField::LambdaMin, LineField::LambdaMax};

StepInfo<LineField> DescribeCoaxial(int step) {
    using F = LineField;
    switch (static_cast<CoaxialStep>(step)) {
        case CoaxialStep::Reading:
            break;
        case CoaxialStep::Fmin:
            return {"fmin = c / λmax", {F::LambdaMax}};
        case CoaxialStep::Fmax:
            return {"fmax = c / λmin", {F::LambdaMin}};
        case CoaxialStep::Fmid:
            return {"fmid = (fmin + fmax) / 2", {F::LambdaMin, F::LambdaMax}};
        // fmid is already formed: only 1 / τ can fail here.
        case CoaxialStep::PulseLow:
            return {"fmid − 1 / τ", {F::Pulse}};
        case CoaxialStep::PulseHigh:
            return {"1 / τ + fmid", {F::Pulse}};
        case CoaxialStep::SurfaceResistance:
            return {"Rs = √(3.14·f·μ0 / σ) / (753.6·b)", {F::B, F::Conductivity}, true};
        // Uses only a and b, not the frequency, so no frequency fields are added.
        case CoaxialStep::GeometryFactor:
            return {"G = (b / a + 1) / ln(b / a)", {F::A, F::B}};
        case CoaxialStep::Attenuation:
            return {"α = Rs / G", {F::A, F::B, F::Conductivity}, true};
        case CoaxialStep::PhaseFraction:
            return {"φ = T − [T], T = √(ε0·μ0)·6.28·L·f", {F::Length}, true};
        case CoaxialStep::FrequencyStep:
            return {"step = (fmax + fmin) / N", kLineCountFields};
        case CoaxialStep::Phase:
            return {"p = 2·3.14·(T − [T]), T = √(ε0·μ0)·6.28·L·f", {F::Length}, true};
        case CoaxialStep::NextFrequency:
            return {"f = f + step", kLineCountFields};
    }
    return {"", {}};
}

StepInfo<LineField> DescribeRectangular(int step) {
    using F = LineField;
    switch (static_cast<RectangularStep>(step)) {
        case RectangularStep::Reading:
            break;
        case RectangularStep::Fmin:
            return {"fmin = c / λmax", {F::LambdaMax}};
        case RectangularStep::Fmax:
            return {"fmax = c / λmin", {F::LambdaMin}};
        case RectangularStep::ModeOverA:
            return {"m / a", {F::A}};
        case RectangularStep::ModeOverB:
            return {"n / b", {F::B}};
        case RectangularStep::CutoffWavelength:
            return {"λc = 2 / (√((m / a)²) + (n / b)²)", {F::A, F::B}};
        case RectangularStep::CutoffFrequency:
            return {"fc = c / λc", {F::A, F::B}};
        case RectangularStep::GuideRoot:
            // Besides f, r depends only on a, the field named here.
            return {"√(1 − r²), r = c / (2a·f)", {F::A}, true};
        case RectangularStep::Phase:
            return {"P = 2·3.14·(x − [x]), x = √(1 − r²)·6.28·f·L / c / 6.28", {F::Length, F::A}, true};
        case RectangularStep::LossNumerator:
            return {"u = ((fc / f)²·2b / a + 1)·0.793", {F::A, F::B}, true};
        case RectangularStep::WallRoot:
            return {"v = √(c / f·σ)·b", {F::B, F::Conductivity}, true};
        case RectangularStep::CutoffRoot:
            return {"w = √(1 − (fc / f)²)·v", {F::A, F::B, F::Conductivity}, true};
        case RectangularStep::Amplitude:
            return {"A = u / w / 8.686", {F::A, F::B, F::Conductivity}, true};
        case RectangularStep::FrequencyStep:
            return {"step = (fmax + fmin) / N", kLineCountFields};
        case RectangularStep::NextFrequency:
            return {"f = f + step", kLineCountFields};
    }
    return {"", {}};
}

// Shared by both line calculations, which differ only in their step numbers, their describe
// function and their run.
template <class Run>
LineDryRun DryRunLine(const LineFields& fields, std::stop_token stop, int readingStep, int nextFrequencyStep,
                      StepInfo<LineField> (*describe)(int), Run run) {
    LineDryRun outcome;
    Fill<LineField>(
        outcome, std::move(stop), readingStep, nextFrequencyStep, run, describe, LineFrequencyFields,
        [&] { return LineReadingFailure(fields); },
        [&](LineField field) { return ReadLenientField(LineText(fields, field)).value(); }, kLineCountFields);
    return outcome;
}

}  // namespace

CircularDryRun DryRunCircular(const CircularFields& fields, const CircularState& state, std::stop_token stop,
                              std::int64_t maxPoints) {
    CircularDryRun outcome;
    // The run may replace the conductivity when a metal is selected; working on a copy leaves the
    // caller's state untouched.
    CircularState carried = state;
    // The stage is ignored: fmin comes from λmax alone, and later frequencies add Δf = (fmax −
    // fmin) / 20, which needs both wavelengths.
    const auto frequencyFields = [](Stage, bool firstPoint) {
        if (firstPoint) return std::vector<CircularField>{CircularField::LambdaMax};
        return std::vector<CircularField>{CircularField::LambdaMax, CircularField::LambdaMin};
    };
    const auto readingFailure = [&] {
        // The order RunCircular reads its texts in. Metal is absent because selecting it reads no
        // text.
        for (const CircularField field : {CircularField::Length, CircularField::Amplitude, CircularField::Radius,
                                          CircularField::LambdaMax, CircularField::LambdaMin}) {
            try {
                ReadCircular(fields, field);
            } catch (const common::Exception&) {
                return field;
            }
        }
        return CircularField::Length;  // not reached: the run failed in its reading
    };
    const auto valueOf = [&](CircularField field) {
        // Reports the conductivity the run worked with, whether just set from the metal or carried
        // from an earlier run.
        if (field == CircularField::Metal) return carried.conductivity.value();
        return ReadCircular(fields, field).value();
    };
    Fill<CircularField>(
        outcome, std::move(stop), static_cast<int>(CircularStep::Reading),
        static_cast<int>(CircularStep::NextFrequency),
        [&](Listener& listener) { RunCircular(fields, carried, listener, maxPoints); }, DescribeCircular,
        frequencyFields, readingFailure, valueOf,
        std::vector<CircularField>{CircularField::LambdaMax, CircularField::LambdaMin});
    // Set even after an abandoned or failed run, from whatever the copy holds by then.
    outcome.conductivity = carried.conductivity.value();
    return outcome;
}

// Wires the coaxial run, its step numbers and DescribeCoaxial into DryRunLine.
LineDryRun DryRunCoaxial(const LineFields& fields, std::stop_token stop, std::int64_t maxPoints) {
    return DryRunLine(fields, std::move(stop), static_cast<int>(CoaxialStep::Reading),
                      static_cast<int>(CoaxialStep::NextFrequency), DescribeCoaxial,
                      [&](Listener& listener) { RunCoaxial(fields, listener, maxPoints); });
}

// The same wiring for the rectangular run, with DescribeRectangular.
LineDryRun DryRunRectangular(const LineFields& fields, std::stop_token stop, std::int64_t maxPoints) {
    return DryRunLine(fields, std::move(stop), static_cast<int>(RectangularStep::Reading),
                      static_cast<int>(RectangularStep::NextFrequency), DescribeRectangular,
                      [&](Listener& listener) { RunRectangular(fields, listener, maxPoints); });
}

}  // namespace calculations
