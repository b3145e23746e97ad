#pragma once
// Runs a piece of a test with a given number of sweep jobs.
#include <string>
#include <utility>
#include <vector>

#include "common/sweep_points.h"

// Sets the process's sweep jobs while it lives, then the default again.
class SweepJobs {
public:
    explicit SweepJobs(int jobs) { common::SetSweepJobs(jobs); }
    ~SweepJobs() { common::SetSweepJobs(0); }
    SweepJobs(const SweepJobs&) = delete;
    SweepJobs& operator=(const SweepJobs&) = delete;
};

// The job counts a sweep on one thread is compared with: two, and more
// threads than the machine is likely to have cores.
constexpr int kMoreJobs[] = {2, 7};

// What a run gives on one thread and on each of kMoreJobs, to compare: `run`
// is called once per job count, one job first, and returns its outcome.
template <class Run>
auto OnOneAndOnMore(Run run) {
    using Outcome = decltype(run());
    struct Outcomes {
        Outcome serial;
        std::vector<std::pair<int, Outcome>> parallel;  // with its job count
    };
    Outcomes outcomes;
    {
        const SweepJobs one(1);
        outcomes.serial = run();
    }
    for (const int jobs : kMoreJobs) {
        const SweepJobs more(jobs);
        outcomes.parallel.emplace_back(jobs, run());
    }
    return outcomes;
}

inline std::string JobsTrace(int jobs) { return std::to_string(jobs) + " jobs"; }
