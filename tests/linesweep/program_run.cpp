/*
 * Starts the built linesweep binary as a child process with posix_spawn and captures how it ends.
 * Its standard input comes from /dev/null, and its standard output and standard error go to
 * temporary files that are read back into a ProgramRun and then deleted. RunOptions change the run
 * in three ways: environment entries replace inherited entries of the same name, outputPath sends
 * stdout to a given existing file whose contents are not read back, and mergeErrors sends stderr
 * to the stdout file so both streams land in `out` in the order they were written. Lines splits
 * captured text for the tests.
 */
#include "tests/linesweep/program_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/worked_examples.h"

extern char** environ;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// mkstemp creates the file and fills in the XXXXXX. The descriptor is closed at once because the
// child opens the path itself, and that open has no O_CREAT, so the file must already exist.
std::string TempPath(const char* what) {
    char path[] = "/tmp/linesweep_test_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) throw std::runtime_error(std::string("mkstemp for ") + what);
    close(fd);
    return path;
}

// The current environment with `overrides` replacing entries of the same name.
std::vector<std::string> Environment(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& o : overrides) replaced = replaced || o.starts_with(name);
        if (!replaced) result.push_back(text);
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// The pointers point into the strings' own buffers, so `texts` must outlive them and not change
// size; the trailing null ends the array as argv and envp require.
std::vector<char*> CStrings(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& t : texts) pointers.push_back(t.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProgramRun RunLinesweep(const std::vector<std::string>& args, const RunOptions& options) {
    const std::string outPath = options.outputPath.empty() ? TempPath("stdout") : options.outputPath;
    const std::string errPath = TempPath("stderr");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // There is no O_CREAT, so the path must already exist: either the temporary file or a device
    // such as /dev/full.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_TRUNC, 0);
    if (options.mergeErrors)
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_TRUNC, 0);

    std::vector<std::string> argv = {LINESWEEP_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> envp = Environment(options.environment);
    std::vector<char*> argvC = CStrings(argv);
    std::vector<char*> envpC = CStrings(envp);

    ProgramRun run;
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno, hence strerror(spawned).
    const int spawned = posix_spawn(&pid, LINESWEEP_PROGRAM, &actions, nullptr, argvC.data(), envpC.data());
    // The actions are destroyed before the check, so they are released on both paths.
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error(std::string("cannot start linesweep: ") + std::strerror(spawned));
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // If the child is ended by a signal, status stays at its default of -1.
    if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);

    // With a caller's outputPath, `out` stays empty and that file is left in place.
    if (options.outputPath.empty()) {
        run.out = ReadFile(outPath);
        unlink(outPath.c_str());
    }
    run.err = ReadFile(errPath);
    unlink(errPath.c_str());
    return run;
}

RunOptions InLocale(const std::string& locale) {
    RunOptions options;
    options.environment.push_back("LC_ALL=" + locale);
    return options;
}

// For example, "a\n\nb\n" gives {"a", "", "b"}, "a\nb" gives {"a", "b"}, and "" gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> CircularExampleArgs() {
    return {"circular",
            "--metal",
            std::to_string(worked::circular::kMetal),
            "--lambda-max",
            worked::circular::kLambdaMax,
            "--lambda-min",
            worked::circular::kLambdaMin};
}
