#pragma once
// Writing a window's points to a file as CSV, and the way a user's save
// command ends: a failure shows the error box. Every file goes through a
// temporary name in its folder and is renamed into place only when complete
// (checked_save_file.h), so a failed save leaves the old file, or none.
#include <QString>

#include <functional>
#include <stdexcept>

#include "qtshared/store/point_source.h"

namespace qtshared {

// A file could not be written; the message names the file and the reason.
class SaveError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The points as CSV text, the same bytes as linesweep --csv, made as it makes
// them (on several threads, block by block) and written as they are made.
// Inside a LongTask it reports the points written and stops when cancelled
// (RunCancelled). Throws SaveError; an error of the point source ends the
// writing too and passes on as it is.
void WriteSweepCsvFile(const PointSource& points, const QString& path);

// The error box's sentence when memory runs out while saving `path`: it
// says so and that the old file, if any, is kept.
QString SaveOutOfMemoryText(const QString& path);

// Runs a user's save command of `path` as a long task (LongTask: progress,
// "Отмена") under a busy cursor. A failure is shown in the error box and
// nothing else changes; a cancel ends it quietly; memory that runs out is
// said so (SaveOutOfMemoryText). True when the file was written.
bool SaveShowingFailure(const QString& path, const std::function<void()>& write);

// WriteSweepCsvFile as a user's command.
bool SaveSweepCsvFile(const PointSource& points, const QString& path);

}  // namespace qtshared
