#include "qtshared/files/result_saving.h"

#include <QChartView>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include <exception>

#include "qtshared/app/calc_application.h"
#include "qtshared/charts/chart_svg_drawing.h"
#include "qtshared/files/checked_save_file.h"
#include "common/sweep_csv.h"

namespace qtshared {
namespace {

// The pictures hold the view's drawing area (all of it unless a frame is set).
void WritePng(QChartView& view, CheckedSaveFile& file) {
    QImageWriter writer(&file, "png");
    const QImage shown = view.grab(view.viewport()->geometry()).toImage();
    if (!writer.write(shown) && file.failure().isEmpty())
        throw SaveError(
            QStringLiteral("Cannot save '%1': %2").arg(file.targetName(), writer.errorString()).toStdString());
}

void WriteSvg(QChartView& view, CheckedSaveFile& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    const QRect shown = view.viewport()->rect();
    svg.setSize(shown.size());
    // A CSS pixel is 1/96 inch: viewers show the drawing at the view's size in pixels.
    svg.setResolution(96);
    svg.setViewBox(shown);
    svg.setTitle(view.chart() ? view.chart()->title() : QString());
    QPainter painter;
    if (!painter.begin(&svg))
        throw SaveError(
            QStringLiteral("Cannot save '%1': the drawing could not be started").arg(file.targetName()).toStdString());
    DrawChartForSvg(view, painter);
    // The generator writes at end() and reports nothing; the file keeps the error
    // and the commit reports it.
    painter.end();
}

// Shows a busy cursor while a save runs, however it ends.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

template <class Write>
bool ShowingFailure(Write write) {
    try {
        BusyCursor busy;
        write();
        return true;
    } catch (const std::exception& error) {
        ShowError(error);
        return false;
    }
}

}  // namespace

ImageFormat ImageFormatOf(const QString& path) {
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive) ? ImageFormat::Svg : ImageFormat::Png;
}

void WriteChartImage(QChartView& view, const QString& path, ImageFormat format) {
    CheckedSaveFile file(path);
    file.openForWriting();
    if (format == ImageFormat::Svg)
        WriteSvg(view, file);
    else
        WritePng(view, file);
    file.commit();
}

void WriteSweepCsvFile(const PointSource& points, const QString& path) {
    CheckedSaveFile file(path);
    file.openForWriting();
    common::WriteSweepCsv(points.count(), points.pointAt, [&file](std::string_view text) {
        const auto size = static_cast<qint64>(text.size());
        if (file.write(text.data(), size) != size) file.throwIfFailed();
    });
    file.commit();
}

bool SaveChartImage(QChartView& view, const QString& path) {
    return ShowingFailure([&] { WriteChartImage(view, path, ImageFormatOf(path)); });
}

bool SaveSweepCsvFile(const PointSource& points, const QString& path) {
    return ShowingFailure([&] { WriteSweepCsvFile(points, path); });
}

}  // namespace qtshared
