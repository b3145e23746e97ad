// linesweep: the circular, coaxial and rectangular sweeps on the command line.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "linesweep/command_line.h"
#include "common/decimal_separator.h"
#include "common/platform.h"
#include "linesweep/run_request.h"

int main(int argc, char** argv) {
    platform::SetUpConsole();
    // Loaded before any point line is formatted, since text output uses the process decimal
    // separator.
    common::LoadDecimalSeparatorFromLocale();

    const std::vector<std::string> arguments = platform::ProgramArguments(argc, argv);
    // Views into `arguments`, which stays alive for the whole of main.
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    linesweep::Request request;
    try {
        request = linesweep::ParseCommandLine(args);
    } catch (const linesweep::UsageError& error) {
        const std::string_view usage = linesweep::ShortUsage();
        // ShortUsage is a string_view and need not end in a null, so it is printed with an
        // explicit length; status 2 sets usage errors apart from the 0 and 1 of a sweep.
        std::fprintf(stderr, "linesweep: %s\n%.*s", error.what(), static_cast<int>(usage.size()), usage.data());
        return 2;
    }

    if (std::holds_alternative<linesweep::HelpRequest>(request)) {
        std::fputs(linesweep::HelpText().c_str(), stdout);
    } else if (std::holds_alternative<linesweep::VersionRequest>(request)) {
        std::fputs("linesweep " LINESWEEP_VERSION "\n", stdout);
    } else {
        linesweep::BufferedOutput out(platform::kStandardOutput);
        // The sweep's status is returned as is; RunRequest flushes its own output.
        return linesweep::RunRequest(std::get<linesweep::SweepRequest>(request), out, stderr);
    }
    // Help and version text go through stdio, so a failed final flush is the only way their write
    // failure shows, giving 1.
    return std::fflush(stdout) == 0 ? 0 : 1;
}
