#include "qtshared/files/result_saving.h"

#include <QGuiApplication>

#include <exception>

#include "common/sweep_csv.h"
#include "qtshared/app/calc_application.h"
#include "qtshared/files/checked_save_file.h"

namespace qtshared {
namespace {

// Shows a busy cursor while a save runs, however it ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

void WriteSweepCsvFile(const PointSource& points, const QString& path) {
    CheckedSaveFile file(path);
    file.openForWriting();
    common::WriteSweepCsv(points.count(), points.pointAt, [&file](std::string_view text) {
        const auto size = static_cast<qint64>(text.size());
        if (file.write(text.data(), size) != size) file.throwIfFailed();
    });
    file.commit();
}

bool SaveShowingFailure(const std::function<void()>& write) {
    try {
        BusyCursor busy;
        write();
        return true;
    } catch (const std::exception& error) {
        ShowError(error);
        return false;
    }
}

bool SaveSweepCsvFile(const PointSource& points, const QString& path) {
    return SaveShowingFailure([&] { WriteSweepCsvFile(points, path); });
}

}  // namespace qtshared
