// Times the coaxial calculation run from the main window, up to the first
// paint of the four chart windows, beside the bare calculation that formats
// every number and throws the texts away. Runs offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include <sys/resource.h>

#include <cstdio>
#include <string>

#include "calc_application.h"
#include "line_sweeps.h"
#include "number_text.h"
#include "zorbaks_windows.h"

namespace {

// Formats what a window would show, so that the bare run pays for the texts too.
class FormattingReceiver final : public num::LineReceiver {
public:
    void takeSummary(num::Summary, double value) override { format(value); }
    void takePoint(const num::SweepPoint& point) override {
        format(point.frequency);
        format(point.amplitude);
        format(point.phase);
        ++points;
    }
    long points = 0;
    std::size_t characters = 0;  // keeps the formatting from being optimised away

private:
    void format(double value) {
        char text[num::kFormatGeneralMax];
        characters += num::FormatGeneral(num::Ext(static_cast<long double>(value)), text);
    }
};

double Seconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) * 1e-9; }

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtshared::CalcApplication app(argc, argv);
    const std::string pointCount = argc > 1 ? argv[1] : "1000000";

    zorbaks::LineFields fields = zorbaks::CoaxialDefaults();
    fields.points = pointCount;
    FormattingReceiver bare;
    QElapsedTimer timer;
    timer.start();
    zorbaks::RunCoaxial(fields, bare);
    const double bareSeconds = Seconds(timer);

    const ZorbaksWindows windows = OpenZorbaksWindows();
    QCoreApplication::processEvents();
    const auto button = [&](const char* name) {
        return windows.form1->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    windows.form1->findChild<QLineEdit*>(QStringLiteral("Edit17"))->setText(QString::fromStdString(pointCount));

    timer.restart();
    button("Button1")->click();
    const double runSeconds = Seconds(timer);
    for (const char* show : {"Button2", "Button5", "Button4", "Button7"}) button(show)->click();
    QCoreApplication::processEvents();
    for (QWidget* chartWindow : {static_cast<QWidget*>(windows.form2.get()), static_cast<QWidget*>(windows.form3.get()),
                                 static_cast<QWidget*>(windows.form4.get()), static_cast<QWidget*>(windows.form5.get())})
        chartWindow->grab();
    const double windowSeconds = Seconds(timer);

    std::printf("points                       %ld\n", bare.points);
    std::printf("bare RunCoaxial + texts      %.3f s\n", bareSeconds);
    std::printf("window: Button1Click         %.3f s\n", runSeconds);
    std::printf("window: + first paint        %.3f s (%.2fx the bare run)\n", windowSeconds, windowSeconds / bareSeconds);
    std::printf("peak RSS                     %.0f MiB\n", PeakRssMiB());
    return bare.characters > 0 ? 0 : 1;
}
