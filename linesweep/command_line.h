#pragma once
// The command line of linesweep: which calculation to run, with which field
// texts, and in which output format.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "calculations/circular_sweep.h"
#include "calculations/line_sweeps.h"

namespace linesweep {

enum class Calculation { Circular, Coaxial, Rectangular };

// One sweep to run. Only the fields of the chosen calculation are used; every
// field not named on the command line keeps the window's initial text.
struct SweepRequest {
    Calculation calculation = Calculation::Circular;
    calculations::CircularFields circular;
    calculations::LineFields line;
    bool csv = false;
    std::int64_t maxPoints = common::kDefaultMaxSweepPoints;  // the sweep's point limit
    int jobs = 0;                                             // threads for a long sweep; 0 means one per core
};

// The most threads --jobs may ask for.
constexpr int kMaxJobs = 256;

struct HelpRequest {};
struct VersionRequest {};

using Request = std::variant<SweepRequest, HelpRequest, VersionRequest>;

// A command line that names no calculation, an unknown command or option, an
// option without its value, a wall-metal index other than -1 or a metal's, a
// point limit that is not a positive whole number, or a job count that is not
// one from 1 to kMaxJobs.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `args` are the arguments after the program name. Throws UsageError.
Request ParseCommandLine(std::span<const std::string_view> args);

// The full help text (--help) and the short reminder shown after a usage error.
std::string HelpText();
std::string_view ShortUsage();

}  // namespace linesweep
