// Points per second of each sweep, every point's three numbers written as
// text by FormatGeneral, about a million points each.
#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "calculations/circular_sweep.h"
#include "calculations/line_sweeps.h"
#include "common/number_text.h"
#include "common/sweep_points.h"
#include "linesweep/sweep_output.h"

namespace {

// Formats each point into a buffer, as a memo line or an output line would.
struct FormattingReceiver : common::LineReceiver {
    std::size_t points = 0;
    std::size_t characters = 0;  // keeps the formatting observable

    void takeSummary(common::Summary, double) override {}
    void takePoint(const common::SweepPoint& point) override {
        char text[3 * common::kFormatGeneralMax];
        std::size_t length = common::FormatDouble(point.frequency, '.', text);
        length += common::FormatDouble(point.amplitude, '.', text + length);
        length += common::FormatDouble(point.phase, '.', text + length);
        characters += length;
        ++points;
    }
};

// The whole text line of linesweep, tabs and line end included, into a
// buffer emptied every 64 KiB as the program's output would be.
struct LineWritingReceiver : FormattingReceiver {
    std::string buffer;
    void takePoint(const common::SweepPoint& point) override {
        linesweep::AppendPointLine(buffer, point, linesweep::PointFormat::Text);
        ++points;
        if (buffer.size() >= (1u << 16)) {
            characters += buffer.size();
            buffer.clear();
        }
    }
};

// Runs `sweep` into a fresh receiver three times and reports the best run.
template <class Receiver>
void Measure(const char* name, const std::function<void(Receiver&)>& sweep) {
    double best = 0;
    std::size_t points = 0, characters = 0;
    for (int round = 0; round < 3; ++round) {
        Receiver receiver;
        const auto start = std::chrono::steady_clock::now();
        sweep(receiver);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        const double rate = static_cast<double>(receiver.points) / elapsed.count();
        if (rate > best) best = rate;
        points = receiver.points;
        characters = receiver.characters;
    }
    std::printf("%-34s %9zu points  %12.0f points/s  %6.3f us/point  (%zu chars)\n", name, points, best, 1e6 / best,
                characters);
}

calculations::LineFields WithPoints(calculations::LineFields fields, const char* n) {
    fields.points = n;
    return fields;
}

template <class Receiver>
void MeasureAll(const char* suffix) {
    const std::string tag = suffix;
    Measure<Receiver>(("circular, 47620 runs" + tag).c_str(), [](Receiver& r) {
        // The circular sweep has 21 points for any band wider than 21 Hz, so
        // the worked example is repeated to reach about a million points.
        calculations::CircularFields fields = calculations::CircularDefaults();
        fields.metalIndex = 0;
        fields.lambdaMin = "0.03125";
        fields.lambdaMax = "0.046875";
        calculations::CircularState state;
        for (int run = 0; run < 47620; ++run) calculations::RunCircular(fields, state, r);
    });
    Measure<Receiver>(("coaxial, N = 1000000" + tag).c_str(), [](Receiver& r) {
        calculations::RunCoaxial(WithPoints(calculations::CoaxialDefaults(), "1000000"), r);
    });
    Measure<Receiver>(("rectangular, N = 3000000" + tag).c_str(), [](Receiver& r) {
        calculations::RunRectangular(WithPoints(calculations::RectangularDefaults(), "3000000"), r);
    });
}

// The cost of refusing a sweep whose estimate passes the default limit: the
// arithmetic of 10,000,000 points walked once without delivering, beside the
// formatted coaxial sweep above.
void MeasureRefusal() {
    FormattingReceiver receiver;
    const auto start = std::chrono::steady_clock::now();
    try {
        calculations::RunCoaxial(WithPoints(calculations::CoaxialDefaults(), "2e7"), receiver);
    } catch (const common::ETooManyPoints&) {
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%-34s %9zu points  refused after %.3f s  %6.3f us per point walked\n", "coaxial, N = 2e7 (dry run)",
                receiver.points, elapsed.count(), 1e6 * elapsed.count() / common::kDefaultMaxSweepPoints);
}

// Only sums the values: the sweep's arithmetic alone.
struct SummingReceiver : common::LineReceiver {
    double sum = 0;
    void takeSummary(common::Summary, double) override {}
    void takePoint(const common::SweepPoint& point) override { sum += point.frequency + point.amplitude + point.phase; }
};

// linesweep's own writer, its output going to /dev/null.
struct NullLinesweep : common::LineReceiver, common::PointTextMaker {
    linesweep::BufferedOutput out{nullFd()};
    linesweep::SweepWriter writer{out, linesweep::PointFormat::Text};
    void takeSummary(common::Summary which, double value) override { writer.takeSummary(which, value); }
    void takePoint(const common::SweepPoint& point) override { writer.takePoint(point); }
    void appendPointsText(std::span<const common::SweepPoint> points, std::string& text) const override {
        writer.appendPointsText(points, text);
    }
    void takePointsText(std::string_view text) override { writer.takePointsText(text); }
    ~NullLinesweep() override { out.flush(); }
    static int nullFd() {
        static const int fd = open("/dev/null", O_WRONLY);
        return fd;
    }
};

// Where threads pay: coaxial sweeps of growing length, arithmetic only and
// with the text of linesweep, on one thread and on every core; the best of
// many runs, so that a busy machine shows less. Sweeps under
// kParallelSweepFrom points run on one thread whatever the setting.
void MeasureJobs() {
    std::printf("\ncoaxial sweeps, best of the runs, 1 job against %d (blocks from %lld points)\n", common::SweepJobs(),
                static_cast<long long>(common::kParallelSweepFrom));
    for (const char* n : {"1000", "4000", "8000", "16000", "32000", "64000", "256000", "1000000"}) {
        const calculations::LineFields fields = WithPoints(calculations::CoaxialDefaults(), n);
        const auto best = [&]<class Receiver>(int jobs, Receiver*) {
            common::SetSweepJobs(jobs);
            double fastest = 1e9;
            const int runs = std::atoi(n) >= 1000000 ? 3 : 20;
            for (int run = 0; run < runs; ++run) {
                Receiver r;
                const auto start = std::chrono::steady_clock::now();
                calculations::RunCoaxial(fields, r);
                const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
                fastest = std::min(fastest, elapsed.count());
            }
            common::SetSweepJobs(0);
            return fastest * 1e3;
        };
        const double sumOne = best(1, (SummingReceiver*)nullptr), sumAll = best(0, (SummingReceiver*)nullptr);
        const double textOne = best(1, (NullLinesweep*)nullptr), textAll = best(0, (NullLinesweep*)nullptr);
        std::printf("N = %-8s arithmetic %8.3f ms / %8.3f ms (%.2fx)   text %8.3f ms / %8.3f ms (%.2fx)\n", n, sumOne,
                    sumAll, sumAll / sumOne, textOne, textAll, textAll / textOne);
    }
}

}  // namespace

int main() {
    MeasureAll<FormattingReceiver>("");
    MeasureAll<LineWritingReceiver>(", lines");
    MeasureRefusal();
    MeasureJobs();
}
