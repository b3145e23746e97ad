#pragma once
// A dry run: a calculation run on the current field texts exactly as the
// button would run it, every point computed and none delivered, to tell
// before the run how many points it gives or how it fails, and where.
//
// It goes through the real calculation with a receiver that drops what it is
// handed, so the count, the error and the bound are the run's own. A failure
// is traced to the stored quantity being formed (the steps each calculation
// notes, run_steps.h) and from there to the fields that feed it.
#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "calculations/circular_sweep.h"
#include "calculations/line_sweeps.h"
#include "calculations/run_steps.h"
#include "common/sweep.h"

namespace calculations {

// The fields of each calculation, as the steps name them.
enum class CircularField { Length, Amplitude, Radius, Metal, LambdaMax, LambdaMin };
enum class LineField { Points, Amplitude, Length, A, B, LambdaMin, LambdaMax, Conductivity, Pulse };

template <class Field>
struct DryRun {
    // A field that feeds the failing step, with the value the calculation
    // read from it (a field that does not read has none).
    struct Feed {
        Field field;
        bool read = false;
        double value = 0;
    };

    bool abandoned = false;      // stopped on request: nothing else is known
    std::int64_t points = 0;     // points the run delivers, before its error if any
    std::string error;           // the error that ends the run, as thrown; empty when it ends normally
    bool tooManyPoints = false;  // the error is the bound's (refused, or stopped at the limit)

    // For a calculation error: where it arose (in the sweep: at the point
    // after the `points` delivered, or on the step to it), the formula of the
    // quantity being formed ("fmax = c / λmin"; empty for a field that does
    // not read, and for the bound) and the fields that feed it, in reading
    // order (for the bound: those that set the count).
    Stage stage = Stage::Setup;
    std::string step;
    std::vector<Feed> feeds;

    bool fails() const { return !error.empty(); }
    bool isFed(Field field) const {
        for (const Feed& feed : feeds)
            if (feed.field == field) return true;
        return false;
    }
};

struct CircularDryRun : DryRun<CircularField> {
    // The wall conductivity the run uses, S/m: the selected metal's, or the
    // one carried over from the last run (0: none yet).
    double conductivity = 0;
};
using LineDryRun = DryRun<LineField>;

// Each runs the calculation as its button would, with `state` copied (the
// carried conductivity is not changed). A stop request abandons the dry run
// at its next point.
CircularDryRun DryRunCircular(const CircularFields& fields, const CircularState& state, std::stop_token stop = {},
                              std::int64_t maxPoints = common::kDefaultMaxSweepPoints);
LineDryRun DryRunCoaxial(const LineFields& fields, std::stop_token stop = {},
                         std::int64_t maxPoints = common::kDefaultMaxSweepPoints);
LineDryRun DryRunRectangular(const LineFields& fields, std::stop_token stop = {},
                             std::int64_t maxPoints = common::kDefaultMaxSweepPoints);

}  // namespace calculations
