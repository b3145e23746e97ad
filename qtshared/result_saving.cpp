#include "qtshared/result_saving.h"

#include <QChartView>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <exception>

#include "qtshared/calc_application.h"
#include "common/sweep_csv.h"

namespace qtshared {
namespace {

[[noreturn]] void Fail(const QString& path, const QString& reason) {
    throw SaveError(QStringLiteral("Cannot save '%1': %2").arg(path, reason).toStdString());
}

// Opens the temporary file that becomes `path` on commit.
void Open(QSaveFile& file) {
    if (!file.open(QIODevice::WriteOnly)) Fail(file.fileName(), file.errorString());
}

// Puts the complete file in place of the old one, or fails and removes it.
void Commit(QSaveFile& file) {
    if (!file.commit()) Fail(file.fileName(), file.errorString());
}

// Both pictures hold the view's drawing area (all of it unless a frame is set).
void WritePng(QChartView& view, QSaveFile& file) {
    QImageWriter writer(&file, "png");
    const QImage shown = view.grab(view.viewport()->geometry()).toImage();
    if (!writer.write(shown)) Fail(file.fileName(), writer.errorString());
}

void WriteSvg(QChartView& view, QSaveFile& file) {
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    const QRect shown = view.viewport()->rect();
    svg.setSize(shown.size());
    // A CSS pixel is 1/96 inch: viewers show the drawing at the view's size in pixels.
    svg.setResolution(96);
    svg.setViewBox(shown);
    svg.setTitle(view.chart() ? view.chart()->title() : QString());
    QPainter painter;
    if (!painter.begin(&svg)) Fail(file.fileName(), QStringLiteral("the drawing could not be started"));
    // The view's own background around the chart, as on the screen, then the
    // scene as the view shows it, as shapes and text rather than pixels.
    const QWidget& viewport = *view.viewport();
    painter.fillRect(shown, viewport.palette().brush(viewport.backgroundRole()));
    view.render(&painter, QRectF(shown), shown);
    painter.end();
    // The generator writes at end() and reports nothing; the file keeps the error.
    if (file.error() != QFileDevice::NoError) Fail(file.fileName(), file.errorString());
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
    QSaveFile file(path);
    Open(file);
    if (format == ImageFormat::Svg)
        WriteSvg(view, file);
    else
        WritePng(view, file);
    Commit(file);
}

void WriteSweepCsvFile(const PointSource& points, const QString& path) {
    QSaveFile file(path);
    Open(file);
    common::WriteSweepCsv(points.count(), points.pointAt, [&file](std::string_view text) {
        const auto size = static_cast<qint64>(text.size());
        if (file.write(text.data(), size) != size) Fail(file.fileName(), file.errorString());
    });
    Commit(file);
}

bool SaveChartImage(QChartView& view, const QString& path) {
    return ShowingFailure([&] { WriteChartImage(view, path, ImageFormatOf(path)); });
}

bool SaveSweepCsvFile(const PointSource& points, const QString& path) {
    return ShowingFailure([&] { WriteSweepCsvFile(points, path); });
}

}  // namespace qtshared
