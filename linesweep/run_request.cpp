#include "linesweep/run_request.h"

#include "common/error_text.h"
#include "common/errors.h"
#include "common/sweep_points.h"

namespace linesweep {
namespace {

void Calculate(const SweepRequest& request, SweepWriter& writer) {
    switch (request.calculation) {
        case Calculation::Circular: {
            calculations::CircularState state;  // as in a fresh window: no metal chosen before
            calculations::RunCircular(request.circular, state, writer, request.maxPoints);
            return;
        }
        case Calculation::Coaxial:
            calculations::RunCoaxial(request.line, writer, request.maxPoints);
            return;
        case Calculation::Rectangular:
            calculations::RunRectangular(request.line, writer, request.maxPoints);
            return;
    }
}

}  // namespace

int RunRequest(const SweepRequest& request, BufferedOutput& out, std::FILE* errors) {
    common::SetSweepJobs(request.jobs);
    try {
        SweepWriter writer(out, request.csv ? PointFormat::Csv : PointFormat::Text);
        try {
            Calculate(request, writer);
        } catch (const common::Exception& error) {
            // What was delivered goes out before the message, so that a
            // terminal or a shared log shows them in the order they arose.
            out.flush();
            std::fprintf(errors, "%s\n", common::ErrorBoxText(error.message()).c_str());
            return 1;
        }
        out.flush();
        return 0;
    } catch (const OutputError& error) {
        std::fprintf(errors, "linesweep: %s\n", error.what());
        return 1;
    }
}

}  // namespace linesweep
