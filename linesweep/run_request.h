#pragma once
// Runs the requested sweep, streaming its output and reporting its failure.
#include <cstdio>

#include "linesweep/command_line.h"
#include "linesweep/sweep_output.h"

namespace linesweep {

// Writes the sweep to `out` as it is computed. On a calculation error the
// output so far is written out first, then the error box text goes to `errors`.
// Returns the exit status: 0 success, 1 calculation error or output failure.
int RunRequest(const SweepRequest& request, BufferedOutput& out, std::FILE* errors);

}  // namespace linesweep
