#pragma once
// Saving a chart as a picture: PNG pixels drawn at twice the screen's size, or
// SVG drawing, through the same checked file as every other save (a failed
// save leaves the old file).
#include <QString>

class QAction;
class QChartView;
class QMenu;

namespace qtshared {

enum class ImageFormat { Png, Svg };

// A PNG holds this many pixels per pixel of the screen, each way.
inline constexpr int kPngScale = 2;

// SVG for a name ending in ".svg" (any case), PNG for any other.
ImageFormat ImageFormatOf(const QString& path);

// The chart as the view shows it: SVG at the view's size, PNG drawn at
// kPngScale times the screen's pixels. Throws SaveError.
void WriteChartImage(QChartView& view, const QString& path, ImageFormat format);

// The same, for a user's command, in the format of the name: a failure is
// shown in the error box and nothing else changes. True when written.
bool SaveChartImage(QChartView& view, const QString& path);

// Adds "Сохранить изображение…": the chart as shown, PNG or SVG by the
// chosen name. The command goes with the view when the view is destroyed.
QAction* AddSaveImageAction(QMenu& menu, QChartView& view);

}  // namespace qtshared
