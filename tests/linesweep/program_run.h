#pragma once
// Runs the built linesweep program and captures what it writes.
#include <string>
#include <vector>

struct ProgramRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

struct RunOptions {
    // Extra or replaced environment entries, "NAME=value".
    std::vector<std::string> environment;
    // Where standard output goes instead of a capture file ("/dev/full").
    std::string outputPath;
    // Standard error goes to the same file as standard output (captured in `out`).
    bool mergeErrors = false;
};

// Options that set LC_ALL for the run.
RunOptions InLocale(const std::string& locale);

ProgramRun RunLinesweep(const std::vector<std::string>& args, const RunOptions& options = {});

// The text split at "\n", without the line ends; no entry after a final "\n".
std::vector<std::string> Lines(const std::string& text);

// The arguments of the worked circular example (copper walls).
std::vector<std::string> CircularExampleArgs();
