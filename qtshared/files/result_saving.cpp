/*
 * Writes a point source as CSV through CheckedSaveFile and runs a user's save command.
 * WriteSweepCsvFile opens the temporary file, lets WriteSweepCsv hand it text piece by piece,
 * writes each piece, reports the points written to the current LongTask and commits only at the
 * end. SaveShowingFailure wraps such a write in a busy cursor and a LongTask, ends quietly on
 * RunCancelled, turns bad_alloc into OutOfMemory and shows other errors.
 */
#include "qtshared/files/result_saving.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <exception>
#include <new>

#include "common/sweep_csv.h"
#include "qtshared/app/calc_application.h"
#include "qtshared/app/long_task.h"
#include "qtshared/app/out_of_memory.h"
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
    // A source with a reader gets its point accessor from it once, before writing starts;
    // otherwise its pointAt is used as it is.
    const common::SweepPointAt pointAt = points.reader ? points.reader() : points.pointAt;
    const std::size_t count = points.count();
    CheckedSaveFile file(path);
    file.openForWriting();
    LongTask* task = LongTask::current();
    if (task) task->expect(static_cast<std::int64_t>(count));
    common::WriteSweepCsv(count, pointAt, [&file, task](std::string_view text, std::size_t pointsWritten) {
        const auto size = static_cast<qint64>(text.size());
        // A short write passes the case to throwIfFailed, which removes the temporary file and
        // throws, so no more text is made for a file that cannot take it.
        if (file.write(text.data(), size) != size) file.throwIfFailed();
        if (task) task->reach(static_cast<std::int64_t>(pointsWritten));
    });
    file.commit();
}

QString SaveOutOfMemoryText(const QString& path) {
    return QFileInfo::exists(path)
               ? QStringLiteral("Not enough memory to save '%1'; the old file is kept as it was").arg(path)
               : QStringLiteral("Not enough memory to save '%1'; no file was written").arg(path);
}

bool SaveShowingFailure(const QString& path, const std::function<void()>& write) {
    try {
        try {
            // Built before the task, so the task is destroyed first and the cursor is restored
            // last, also when write throws.
            BusyCursor busy;
            LongTask task(QStringLiteral("Сохранение…"));
            write();
            return true;
        } catch (const std::bad_alloc&) {
            // What was begun is undone by now: the temporary file is gone.
            throw OutOfMemory(SaveOutOfMemoryText(path).toStdString());
        }
    } catch (const RunCancelled&) {
        return false;  // the user stopped it: the target is as it was
    } catch (const std::exception& error) {
        ShowError(error);
        return false;
    }
}

bool SaveSweepCsvFile(const PointSource& points, const QString& path) {
    return SaveShowingFailure(path, [&] { WriteSweepCsvFile(points, path); });
}

}  // namespace qtshared
