// The chart's "Сохранить данные…" of a coaxial sweep (1e7 points by
// default) beside `linesweep coaxial --points N --csv` writing the same text
// into the same folder: wall time of each (best of three), the ratio, the
// save's peak resident memory above what the store already takes, and
// whether the two files are byte for byte the same. Runs offscreen.
//
//   csv_save_bench [point count text] [folder]
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "calculations/line_sweeps.h"
#include "qtshared/app/calc_application.h"
#include "qtshared/files/result_saving.h"
#include "qtshared/store/point_store.h"
#include "qtshared/store/store_point_source.h"
#include "bench/process_memory.h"

namespace {

// Fills a store as a window's run does, without the views.
class StoreFilling final : public common::LineReceiver {
public:
    // The store is held by reference, so it must outlive the filling; in main both live to the
    // end.
    explicit StoreFilling(qtshared::PointStore& store) : store_(store) {}
    void expectPoints(std::int64_t count) override { store_.reserve(count); }
    // Each point's three numbers go into the store in the order frequency, amplitude, phase.
    void takePoint(const common::SweepPoint& point) override {
        store_.append(point.frequency, point.amplitude, point.phase);
    }
    // Summaries are dropped: only the points reach the store, and so the saved file.
    void takeSummary(common::Summary, double) override {}

private:
    qtshared::PointStore& store_;
};

// SHA-256 of the file's bytes, or an empty array when the file cannot be opened or read; the
// comparison below treats empty as a failure, so two unreadable files are never reported as the
// same.
QByteArray Digest(const QString& path) {
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// Nanoseconds to seconds: 1,500,000,000 ns gives 1.5 s.
double Seconds(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) * 1e-9; }

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qtshared::CalcApplication app(argc, argv);
    // The point count stays text and goes unchanged both into the calculation's fields and to
    // linesweep's --points, so both sides read the same text.
    const std::string count = argc > 1 ? argv[1] : "1e7";
    // QTemporaryDir replaces the XXXXXX with a unique name and, by default, removes the folder and
    // both files when it is destroyed at the end of main, on every return path.
    QTemporaryDir folder(argc > 2 ? QDir(QString::fromLocal8Bit(argv[2])).filePath("csv_save_bench-XXXXXX")
                                  : QDir::temp().filePath("csv_save_bench-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot make a folder to write into\n");
        return 1;
    }
    const QString sweepPath = folder.filePath("linesweep.csv");
    const QString savePath = folder.filePath("saved.csv");

    // The store is filled once, before any timing, so each round times only the writing of the
    // text.
    qtshared::PointStore store;
    calculations::LineFields fields = calculations::CoaxialDefaults();
    fields.points = count;
    StoreFilling filling(store);
    calculations::RunCoaxial(fields, filling);
    store.endRun();
    std::printf("N = %s: %lld points in the store, in %s\n", count.c_str(), static_cast<long long>(store.size()),
                qPrintable(folder.path()));

    // The 1e300 starting value lets the first round's time always become the best.
    double sweepBest = 1e300, saveBest = 1e300, peakAbove = 0;
    for (int round = 0; round < 3; ++round) {
        QProcess linesweep;
        // Truncate makes each round overwrite the previous round's output instead of appending to
        // it.
        linesweep.setStandardOutputFile(sweepPath, QIODevice::Truncate);
        QElapsedTimer timer;
        timer.start();
        linesweep.start(QStringLiteral(LINESWEEP_PROGRAM),
                        {"coaxial", "--points", QString::fromStdString(count), "--csv"});
        // A wait of -1 has no timeout; a crash or a nonzero exit code ends the bench with status
        // 1.
        if (!linesweep.waitForFinished(-1) || linesweep.exitCode() != 0) {
            std::fprintf(stderr, "linesweep failed\n");
            return 1;
        }
        const double sweepSeconds = Seconds(timer);

        // The previous round's file is removed so that every save writes a new file.
        QFile::remove(savePath);
        // The resident size is read before the peak is reset, so VmHWM minus it is what the save
        // added: 800 MiB before and a peak of 950 MiB give 150 MiB.
        const double before = StatusMiB("VmRSS");
        ResetPeak();
        timer.restart();
        // A failed save ends the bench with status 1.
        if (!qtshared::SaveSweepCsvFile(qtshared::StorePointSource(store), savePath)) return 1;
        const double saveSeconds = Seconds(timer);
        peakAbove = std::max(peakAbove, StatusMiB("VmHWM") - before);
        std::printf("  round %d: linesweep --csv %.3f s, save %.3f s wall\n", round + 1, sweepSeconds, saveSeconds);
        sweepBest = std::min(sweepBest, sweepSeconds);
        saveBest = std::min(saveBest, saveSeconds);
    }
    // Only the last round's two files are compared.
    const bool same = Digest(sweepPath) == Digest(savePath) && !Digest(savePath).isEmpty();
    std::printf("  linesweep --csv   %.3f s wall (best of 3)\n", sweepBest);
    std::printf("  save from store   %.3f s wall (best of 3)\n", saveBest);
    std::printf("  ratio save / linesweep   %.2f\n", saveBest / sweepBest);
    std::printf("  save's peak resident above the store's   %.1f MiB\n", peakAbove);
    std::printf("  file size %lld bytes, %s\n", static_cast<long long>(QFile(savePath).size()),
                same ? "byte for byte the same" : "DIFFERENT");
    return same ? 0 : 1;
}
