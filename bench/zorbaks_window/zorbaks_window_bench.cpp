// The coaxial calculation run from the main window, up to the first paint of
// the four chart windows, beside the bare calculation that formats every
// number and throws the texts away, and beside the arithmetic alone on one
// core (a receiver that only sums the values), the yardstick for the window
// run's wall time; a second run without reset (its points
// merged into the first's); then "Сброс" and the resident memory after it. CPU time and peak resident memory per point
// count. Runs offscreen.
//
//   zorbaks_window_bench [point count text ...]     (default: 1e6 1e7)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <ctime>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "qtshared/app/calc_application.h"
#include "calculations/line_sweeps.h"
#include "common/number_text.h"
#include "common/sweep_points.h"
#include "zorbaks/zorbaks_windows.h"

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

// Takes the points and only sums their values: the sweep's arithmetic alone.
class SummingReceiver final : public common::LineReceiver {
public:
    void takeSummary(common::Summary, double) override {}
    void takePoint(const common::SweepPoint& point) override { sum += point.frequency + point.amplitude + point.phase; }
    double sum = 0;
};

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM").
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
    return -1;
}

// Starts a new peak: the kernel sets VmHWM back to the present size.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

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
        const auto arithmeticWall = [&](int jobs) {
            common::SetSweepJobs(jobs);
            SummingReceiver sums;
            QElapsedTimer timer;
            timer.start();
            calculations::RunCoaxial(fields, sums);
            const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
            common::SetSweepJobs(0);
            return sums.sum != 0 ? seconds : -1;
        };
        const double oneCoreWall = arithmeticWall(1);
        const double allCoresWall = arithmeticWall(0);

        ResetPeak();
        windows.form1->findChild<QLineEdit*>(QStringLiteral("Edit17"))->setText(QString::fromStdString(count));
        QElapsedTimer wall;
        wall.start();
        start = CpuSeconds();
        button("Button1")->click();
        const double runSeconds = CpuSeconds() - start;
        QCoreApplication::processEvents();
        for (QWidget* chartWindow : chartWindows) chartWindow->grab();
        windows.form1->grab();
        const double windowSeconds = CpuSeconds() - start;
        const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
        const double peak = StatusMiB("VmHWM");

        // A second run without reset: its points merge into the charts.
        start = CpuSeconds();
        button("Button1")->click();
        QCoreApplication::processEvents();
        for (QWidget* chartWindow : chartWindows) chartWindow->grab();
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
        wall.restart();
        button("Button1")->click();
        QCoreApplication::processEvents();
        for (QWidget* chartWindow : chartWindows) chartWindow->grab();
        windows.form1->grab();
        const double oneJobWall = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
        common::SetSweepJobs(0);
        button("Button6")->click();
        QCoreApplication::processEvents();

        std::printf("N = %s: %ld points\n", count.c_str(), bare.points);
        std::printf("  bare RunCoaxial + texts    %.3f s CPU\n", bareSeconds);
        std::printf("  arithmetic only, 1 core    %.3f s wall\n", oneCoreWall);
        std::printf("  arithmetic only, %d cores   %.3f s wall\n", common::SweepJobs(), allCoresWall);
        std::printf("  window: Button1Click       %.3f s CPU\n", runSeconds);
        std::printf("  window: + first paint      %.3f s CPU (%.2fx the bare run), %.3f s wall\n", windowSeconds,
                    windowSeconds / bareSeconds, wallSeconds);
        std::printf("  window wall / 1-core arithmetic  %.2fx\n", wallSeconds / oneCoreWall);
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
