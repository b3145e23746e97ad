#include "qtshared/charts/chart_image_saving.h"

#include <QAction>
#include <QChartView>
#include <QImageWriter>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>

#include "qtshared/charts/chart_svg_drawing.h"
#include "qtshared/files/checked_save_file.h"
#include "qtshared/files/result_saving.h"
#include "qtshared/files/save_path_dialog.h"

namespace qtshared {
namespace {

// The pictures hold the view's drawing area (all of it unless a frame is set).
// The PNG is drawn afresh at twice the screen's pixels, so that a report
// shows sharp text and lines of the same look, not an enlarged screenshot.
void WritePng(QChartView& view, CheckedSaveFile& file) {
    const qreal ratio = kPngScale * view.devicePixelRatioF();
    const QRect shown = view.viewport()->geometry();
    QImage image(shown.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // The widget's own rendering (the view's would draw only the scene).
    static_cast<QWidget&>(view).render(&image, QPoint(), QRegion(shown));
    QImageWriter writer(&file, "png");
    if (!writer.write(image) && file.failure().isEmpty())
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

bool SaveChartImage(QChartView& view, const QString& path) {
    return SaveShowingFailure(path, [&] { WriteChartImage(view, path, ImageFormatOf(path)); });
}

QAction* AddSaveImageAction(QMenu& menu, QChartView& view) {
    QAction* action = menu.addAction(QStringLiteral("Сохранить изображение…"));
    QObject::connect(action, &QAction::triggered, &view, [&view] {
        const QString path =
            AskSavePath(&view, QStringLiteral("Сохранить изображение"),
                        {QStringLiteral("Изображение PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")});
        if (!path.isEmpty()) SaveChartImage(view, path);
    });
    return action;
}

}  // namespace qtshared
