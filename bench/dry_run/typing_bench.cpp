// What the user's thread pays for the forecasts while the point count is 1e7:
// one key in the point-count field (both columns' field hints, and both
// forecasts abandoning their count and restarting the pause), and one start
// of both columns' counts when the pause ends (reading the nine texts and
// handing the dry run to its thread). The dry runs themselves run off the
// user's thread (dry_run_bench gives their cost). Runs offscreen.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <cstdio>

#include "qtshared/app/calc_application.h"
#include "qtshared/hints/paused_check.h"
#include "zorbaks/zorbaks_windows.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtshared::CalcApplication app(argc, argv);
    zorbaks::ZorbaksWindows windows = zorbaks::OpenZorbaksWindows();
    auto* count = windows.form1->findChild<QLineEdit*>(QStringLiteral("Edit17"));
    const QList<qtshared::PausedCheck*> checks = windows.form1->findChildren<qtshared::PausedCheck*>();

    constexpr int kKeys = 2000;
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < kKeys; ++k) count->setText(k % 2 ? QStringLiteral("1e7") : QStringLiteral("1.0e7"));
    const double perKey = static_cast<double>(clock.nsecsElapsed()) / kKeys / 1e3;

    clock.restart();
    for (int k = 0; k < kKeys; ++k)
        for (qtshared::PausedCheck* check : checks) check->checkNow();
    const double perStart = static_cast<double>(clock.nsecsElapsed()) / kKeys / 1e3;
    for (qtshared::PausedCheck* check : checks) check->abandon();

    std::printf("one key in the point count (1e7):         %8.1f us on the user's thread\n", perKey);
    std::printf("both columns' counts started after a pause: %6.1f us on the user's thread\n", perStart);
}
