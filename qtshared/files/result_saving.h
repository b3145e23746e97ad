#pragma once
// Writing a window's results to files: the chart as a PNG or SVG picture, the
// points as CSV. Every file goes through a temporary name in its folder and is
// renamed into place only when complete, so an interrupted or failed save
// leaves the old file, or none, never a half-written one; every write is
// checked, and a failure (a full disk too) is told with the system's reason.
#include <QString>

#include <cstddef>
#include <functional>
#include <stdexcept>

#include "common/sweep.h"
#include "common/sweep_csv.h"

class QChartView;

namespace qtshared {

// A file could not be written; the message names the file and the reason.
class SaveError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The points a window shows, in delivery order, read at the moment of saving.
struct PointSource {
    std::function<std::size_t()> count;
    common::SweepPointAt pointAt;
};

enum class ImageFormat { Png, Svg };

// SVG for a name ending in ".svg" (any case), PNG for any other.
ImageFormat ImageFormatOf(const QString& path);

// The chart as the view shows it, at the view's size: PNG pixels as on the
// screen, or SVG drawing. Throws SaveError.
void WriteChartImage(QChartView& view, const QString& path, ImageFormat format);

// The points as CSV text, the same bytes as linesweep --csv. Throws SaveError;
// an error of the point source ends the writing too and passes on as it is.
void WriteSweepCsvFile(const PointSource& points, const QString& path);

// The same, for a user's command: a failure is shown in the error box and
// nothing else changes. True when the file was written.
bool SaveChartImage(QChartView& view, const QString& path);
bool SaveSweepCsvFile(const PointSource& points, const QString& path);

}  // namespace qtshared
