#pragma once
// Runs a piece of a test with a given number of sweep jobs.
#include "common/sweep_points.h"

// Sets the process's sweep jobs while it lives, then the default again.
class SweepJobs {
public:
    explicit SweepJobs(int jobs) { common::SetSweepJobs(jobs); }
    ~SweepJobs() { common::SetSweepJobs(0); }
    SweepJobs(const SweepJobs&) = delete;
    SweepJobs& operator=(const SweepJobs&) = delete;
};

// What a run gives on one thread and on several, to compare: `run` is called
// with each job count and returns its outcome.
template <class Run>
auto OnOneAndOnFour(Run run) {
    struct Both {
        decltype(run()) serial, parallel;
    };
    Both both;
    {
        const SweepJobs one(1);
        both.serial = run();
    }
    {
        const SweepJobs four(4);
        both.parallel = run();
    }
    return both;
}
