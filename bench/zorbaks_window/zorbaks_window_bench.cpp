// The coaxial calculation run from the main window, up to the first paint of
// the four chart windows, beside the arithmetic alone (the points computed
// and summed, nothing kept) on one core and on all of them, the yardstick for
// the window run: wall and CPU time, the median of five runs each. The window
// run is measured with its store's memory fresh from the system and with
// memory just given back, and its user CPU time (the program's own work,
// without the system's filling of fresh pages) against the arithmetic's.
// Also the bare calculation that formats every number and throws the texts
// away; a second run without reset (its points merged into the first's); then
// "Сброс" and the resident memory after it; peak resident memory per point
// count. Runs offscreen.
//
//   zorbaks_window_bench [point count text ...]     (default: 1e6 1e7)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <exception>
#include <functional>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "qtshared/app/calc_application.h"
#include "qtshared/hints/paused_check.h"
#include "calculations/line_sweeps.h"
#include "common/number_text.h"
#include "common/sweep_points.h"
#include "zorbaks/zorbaks_windows.h"
#include "bench/process_memory.h"

namespace {

// Formats what a window would show, so that the bare run pays for the texts too.
class FormattingReceiver final : public common::LineReceiver {
public:
    void takeSummary(common::Summary, double value) override { format(value); }
    void takePoint(const common::SweepPoint& point) override {
        format(point.frequency);
        format(point.amplitude);
        format(point.phase);
        ++points;
    }
    long points = 0;
    std::size_t characters = 0;  // keeps the formatting from being optimised away

private:
    void format(double value) {
        char text[common::kFormatGeneralMax];
        characters += common::FormatDouble(value, '.', text);
    }
};

// Only sums the values, each block on the thread that computed it: the
// sweep's arithmetic alone, with nothing kept and nothing waiting.
class SummingReceiver final : public common::LineReceiver, public common::PointPlacer {
public:
    void takeSummary(common::Summary, double) override {}
    void takePoint(const common::SweepPoint& point) override { add({&point, 1}); }
    void makeRoom(std::int64_t) override {}
    void placePoints(std::int64_t, std::span<const common::SweepPoint> points) override { add(points); }
    void takePlacedPoints(std::int64_t, std::int64_t) override {}
    std::atomic<double> sum = 0;

private:
    void add(std::span<const common::SweepPoint> points) {
        double block = 0;
        for (const common::SweepPoint& point : points) block += point.frequency + point.amplitude + point.phase;
        sum += block;
    }
};

// Wall and CPU seconds of one run.
struct Times {
    double wall = 0, cpu = 0, system = 0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// CPU time the system spent for the process, zeroing fresh pages among it.
double SystemSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
}

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtshared::CalcApplication app(argc, argv);
    std::vector<std::string> counts;
    for (int k = 1; k < argc; ++k) counts.emplace_back(argv[k]);
    if (counts.empty()) counts = {"1e6", "1e7"};

    const zorbaks::ZorbaksWindows windows = zorbaks::OpenZorbaksWindows();
    const auto button = [&](const char* name) {
        return windows.form1->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    const std::vector<QWidget*> chartWindows{windows.form2.get(), windows.form3.get(), windows.form4.get(),
                                             windows.form5.get()};
    // Start-up as a user sees it: every window open and painted once.
    for (const char* show : {"Button2", "Button5", "Button4", "Button7"}) button(show)->click();
    QCoreApplication::processEvents();
    for (QWidget* chartWindow : chartWindows) chartWindow->grab();
    windows.form1->grab();
    const double startRss = StatusMiB("VmRSS");
    std::printf("start-up resident            %.0f MiB\n", startRss);

    for (const std::string& count : counts) {
        calculations::LineFields fields = calculations::CoaxialDefaults();
        fields.points = count;
        FormattingReceiver bare;
        double start = CpuSeconds();
        try {
            calculations::RunCoaxial(fields, bare);
        } catch (const std::exception& error) {
            std::printf("N = %s: %s\n", count.c_str(), error.what());
            continue;
        }
        const double bareSeconds = CpuSeconds() - start;

        // The arithmetic alone, on one core and then on every core.
        const auto arithmetic = [&](int jobs) {
            common::SetSweepJobs(jobs);
            SummingReceiver sums;
            QElapsedTimer timer;
            timer.start();
            const double cpuStart = CpuSeconds();
            const double systemStart = SystemSeconds();
            calculations::RunCoaxial(fields, sums);
            const Times times{static_cast<double>(timer.nsecsElapsed()) * 1e-9, CpuSeconds() - cpuStart,
                              SystemSeconds() - systemStart};
            common::SetSweepJobs(0);
            return sums.sum != 0 ? times : Times{-1, -1, -1};
        };
        const auto paint = [&] {
            QCoreApplication::processEvents();
            for (QWidget* chartWindow : chartWindows) chartWindow->grab();
            windows.form1->grab();
        };
        // The run forecasts check the fields again after a run, off the
        // user's thread; the yardstick is measured once they are done.
        const auto settle = [&] {
            const auto checks = windows.form1->findChildren<qtshared::PausedCheck*>();
            const auto busy = [&] {
                return std::any_of(checks.begin(), checks.end(), [](const auto* c) { return c->busy(); });
            };
            while (busy()) {
                QCoreApplication::processEvents();
                QThread::msleep(5);
            }
        };
        const auto reset = [&] {
            button("Button6")->click();
            QCoreApplication::processEvents();
        };
        windows.form1->findChild<QLineEdit*>(QStringLiteral("Edit17"))->setText(QString::fromStdString(count));

        // One window run from "Расчитать" to the first paint.
        struct WindowRun {
            std::vector<double> wall, cpu, system, user, click;
            void measure(const std::function<void()>& click, const std::function<void()>& paint) {
                QElapsedTimer timer;
                timer.start();
                const double cpuStart = CpuSeconds();
                const double systemStart = SystemSeconds();
                click();
                this->click.push_back(CpuSeconds() - cpuStart);
                paint();
                cpu.push_back(CpuSeconds() - cpuStart);
                system.push_back(SystemSeconds() - systemStart);
                user.push_back(cpu.back() - system.back());
                wall.push_back(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
            }
        };
        const auto run = [&] { button("Button1")->click(); };

        constexpr int kRounds = 5;
        std::vector<double> oneCoreWall, allCoresWall, allCoresCpu, allCoresUser;
        // The store's memory fresh from the system, as for a run started a
        // while after the last "Сброс"; and again right after one, with the
        // memory just given back still at hand. Some virtual machines hand
        // freed memory back to their host within seconds and pay dearly for
        // it on its next first touch: the difference between the two.
        WindowRun fresh, atHand;
        double peak = 0;
        for (int round = 0; round < kRounds; ++round) {
            settle();
            oneCoreWall.push_back(arithmetic(1).wall);
            const Times all = arithmetic(0);
            allCoresWall.push_back(all.wall);
            allCoresCpu.push_back(all.cpu);
            allCoresUser.push_back(all.cpu - all.system);

            ResetPeak();
            fresh.measure(run, paint);
            peak = std::max(peak, StatusMiB("VmHWM"));
            reset();
            atHand.measure(run, paint);
            if (round + 1 < kRounds) reset();
        }
        const double runSeconds = Median(fresh.click);
        const double windowSeconds = Median(fresh.cpu);
        const double wallSeconds = Median(fresh.wall);
        const double oneCore = Median(oneCoreWall);
        const double allCores = Median(allCoresWall);
        const double allCoresCpuSeconds = Median(allCoresCpu);

        // A second run without reset: its points merge into the charts.
        start = CpuSeconds();
        button("Button1")->click();
        paint();
        const double secondSeconds = CpuSeconds() - start;
        const double secondPeak = StatusMiB("VmHWM");

        start = CpuSeconds();
        button("Button6")->click();
        QCoreApplication::processEvents();
        for (QWidget* chartWindow : chartWindows) chartWindow->grab();
        const double resetSeconds = CpuSeconds() - start;
        const double afterReset = StatusMiB("VmRSS");

        // The same window run with the sweep on the window's thread alone,
        // for comparison, then reset again.
        common::SetSweepJobs(1);
        QElapsedTimer wall;
        wall.start();
        button("Button1")->click();
        paint();
        const double oneJobWall = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
        common::SetSweepJobs(0);
        reset();

        std::printf("N = %s: %ld points; medians of %d runs\n", count.c_str(), bare.points, kRounds);
        std::printf("  bare RunCoaxial + texts    %.3f s CPU\n", bareSeconds);
        std::printf("  arithmetic only, 1 core    %.3f s wall\n", oneCore);
        std::printf("  arithmetic only, %d cores   %.3f s wall, %.3f s CPU\n", common::SweepJobs(), allCores,
                    allCoresCpuSeconds);
        std::printf("  window: Button1Click       %.3f s CPU\n", runSeconds);
        std::printf("  window: + first paint      %.3f s wall, %.3f s CPU (%.2fx the bare run), %.3f s of it system\n",
                    wallSeconds, windowSeconds, windowSeconds / bareSeconds, Median(fresh.system));
        std::printf("  window / all-core arithmetic   %.2fx wall, %.2fx CPU\n", wallSeconds / allCores,
                    windowSeconds / allCoresCpuSeconds);
        std::printf("  window, memory at hand     %.3f s wall, %.3f s CPU, %.3f s of it system\n", Median(atHand.wall),
                    Median(atHand.cpu), Median(atHand.system));
        std::printf("  ... / all-core arithmetic      %.2fx wall, %.2fx CPU\n", Median(atHand.wall) / allCores,
                    Median(atHand.cpu) / allCoresCpuSeconds);
        // The program's own work, without the system's (fresh pages above all).
        const double allCoresUserSeconds = Median(allCoresUser);
        std::printf("  user CPU / arithmetic's        %.2fx fresh, %.2fx at hand (arithmetic %.3f s)\n",
                    Median(fresh.user) / allCoresUserSeconds, Median(atHand.user) / allCoresUserSeconds,
                    allCoresUserSeconds);
        std::printf("  window wall / 1-core arithmetic  %.2fx\n", wallSeconds / oneCore);
        std::printf("  window, sweep on 1 core    %.3f s wall\n", oneJobWall);
        std::printf("  peak resident              %.0f MiB\n", peak);
        std::printf("  second run, merged         %.3f s CPU (%.2fx the bare run), peak %.0f MiB\n", secondSeconds,
                    secondSeconds / bareSeconds, secondPeak);
        std::printf("  after reset                %.0f MiB (%+.0f MiB against start-up), reset %.3f s CPU\n",
                    afterReset, afterReset - startRss, resetSeconds);
        if (bare.characters == 0) return 1;
    }
    return 0;
}
