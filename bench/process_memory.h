#pragma once
// The memory figures of the benchmark's own process, from /proc (Linux).
#include <fstream>
#include <string>

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM"); −1 when missing.
inline double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return -1;
}

// Starts a new peak: the kernel sets VmHWM back to the present size.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
