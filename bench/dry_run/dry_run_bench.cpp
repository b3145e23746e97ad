// The cost of one dry run if it ran on the user's thread: each calculation's
// dry run at the point count 1e7 (and the circular worked example), on one
// thread and on every core, beside the same run's arithmetic delivered to a
// receiver that only sums. The best of a few runs, so that a busy machine
// shows less.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

#include "calculations/dry_run.h"
#include "common/sweep_points.h"

namespace {

struct SummingReceiver : common::LineReceiver {
    double sum = 0;
    void takeSummary(common::Summary, double) override {}
    void takePoint(const common::SweepPoint& point) override { sum += point.frequency + point.amplitude + point.phase; }
};

double BestMs(int runs, const std::function<void()>& work) {
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    return best;
}

calculations::LineFields WithPoints(calculations::LineFields fields, const char* n) {
    fields.points = n;
    return fields;
}

void Line(const char* name, const calculations::LineFields& fields,
          calculations::LineDryRun (*dryRun)(const calculations::LineFields&, std::stop_token, std::int64_t),
          void (*run)(const calculations::LineFields&, common::LineReceiver&, std::int64_t)) {
    std::int64_t points = 0;
    for (const int jobs : {1, 0}) {
        common::SetSweepJobs(jobs);
        const double dry = BestMs(3, [&] { points = dryRun(fields, {}, common::kDefaultMaxSweepPoints).points; });
        const double bare = BestMs(3, [&] {
            SummingReceiver receiver;
            try {
                run(fields, receiver, common::kDefaultMaxSweepPoints);
            } catch (const common::Exception&) {
                // the refusal: its time is the run's too
            }
        });
        std::printf("%-28s %2d job(s)  %9lld points  dry run %9.3f ms  run's arithmetic %9.3f ms  (%.3f us/point)\n",
                    name, common::SweepJobs(), static_cast<long long>(points), dry, bare,
                    1e3 * dry / static_cast<double>(std::max<std::int64_t>(points, 1)));
    }
    common::SetSweepJobs(0);
}

}  // namespace

int main() {
    Line("coaxial, N = 1e7", WithPoints(calculations::CoaxialDefaults(), "1e7"), calculations::DryRunCoaxial,
         calculations::RunCoaxial);
    Line("rectangular, N = 1e7", WithPoints(calculations::RectangularDefaults(), "1e7"),
         calculations::DryRunRectangular, calculations::RunRectangular);
    // Refused at the bound: the first 1e7 points are computed to find none failing.
    Line("coaxial, N = 1e8 (refused)", WithPoints(calculations::CoaxialDefaults(), "1e8"), calculations::DryRunCoaxial,
         calculations::RunCoaxial);
    Line("coaxial, initial texts", calculations::CoaxialDefaults(), calculations::DryRunCoaxial,
         calculations::RunCoaxial);

    calculations::CircularFields example = calculations::CircularDefaults();
    example.metalIndex = 0;
    example.lambdaMin = "0.03125";
    example.lambdaMax = "0.046875";
    const double circular = BestMs(5, [&] {
        for (int k = 0; k < 1000; ++k) calculations::DryRunCircular(example, {});
    });
    std::printf("%-28s %9d points  dry run %9.3f us\n", "circular, worked example", 21, circular);  // ms per 1000

    // The count alone, on the chain of frequencies of the coaxial sweep at
    // N = 1e7, without computing its points.
    const common::Stored fmin = common::Ext(10000000), fmax = common::Ext(8333333333.33333333333L);
    const common::Stored step = (common::Ext(fmax) + fmin) / common::Ext(10000000);
    std::int64_t counted = 0;
    const double chain = BestMs(3, [&] {
        common::FrequencyChain walk(fmin, step, fmax);
        common::detail::ChainLength length;
        common::detail::WalkChain(walk, length, 10000000, [](common::Stored) {});
        counted = length.points;
    });
    std::printf("%-28s %9lld points  chain walk %9.3f ms\n", "coaxial chain, N = 1e7", static_cast<long long>(counted),
                chain);
}
