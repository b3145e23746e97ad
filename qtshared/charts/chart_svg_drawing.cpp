#include "qtshared/charts/chart_svg_drawing.h"

#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QXYSeries>

#include <algorithm>
#include <vector>

namespace qtshared {
namespace {

// Cuts the segment a-b to `area` (Liang-Barsky); false when nothing is left.
bool CutToArea(QPointF& a, QPointF& b, const QRectF& area) {
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double enter = 0;
    double leave = 1;
    const auto edge = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!edge(-dx, a.x() - area.left()) || !edge(dx, area.right() - a.x()) || !edge(-dy, a.y() - area.top()) ||
        !edge(dy, area.bottom() - a.y()))
        return false;
    const QPointF start = a;
    a = start + QPointF(dx, dy) * enter;
    b = start + QPointF(dx, dy) * leave;
    return true;
}

// The polyline through `points`, cut to `area`: one subpath per stretch inside.
QPainterPath CutPolyline(const std::vector<QPointF>& points, const QRectF& area) {
    QPainterPath path;
    bool drawing = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        QPointF a = points[i - 1];
        QPointF b = points[i];
        if (!CutToArea(a, b, area)) {
            drawing = false;
            continue;
        }
        if (!drawing || a != points[i - 1]) path.moveTo(a);
        path.lineTo(b);
        drawing = b == points[i];
    }
    return path;
}

// A mark the chart draws on one point (an isolated point): centre and radius.
struct PointMark {
    QPointF centre;  // in the viewport's pixels
    double radius;
};

struct SeriesLine {
    QXYSeries* series;
    QPen pen;
    std::vector<QPointF> points;  // in the viewport's pixels
    std::vector<PointMark> marks;
};

// The points the series shows with a mark of their own, as the window draws them.
std::vector<PointMark> MarksOf(const QXYSeries& series, const std::vector<QPointF>& points) {
    std::vector<PointMark> marks;
    using Key = QXYSeries::PointConfiguration;
    const auto configuration = series.pointsConfiguration();
    for (auto it = configuration.cbegin(); it != configuration.cend(); ++it) {
        const auto index = static_cast<std::size_t>(it.key());
        const bool shown = it.value().value(Key::Visibility, series.pointsVisible()).toBool();
        if (!shown || index >= points.size()) continue;
        marks.push_back({points[index], it.value().value(Key::Size, series.pen().widthF() * 1.5).toDouble()});
    }
    return marks;
}

// Hides the lines while the rest of the chart is rendered; shows them again
// however the drawing ends.
class HiddenLines {
public:
    explicit HiddenLines(std::vector<SeriesLine>& lines) : lines_(lines) {
        for (SeriesLine& line : lines_) line.series->setVisible(false);
    }
    ~HiddenLines() {
        for (SeriesLine& line : lines_) line.series->setVisible(true);
    }
    HiddenLines(const HiddenLines&) = delete;
    HiddenLines& operator=(const HiddenLines&) = delete;

private:
    std::vector<SeriesLine>& lines_;
};

}  // namespace

void DrawChartForSvg(QChartView& view, QPainter& painter) {
    const QRect shown = view.viewport()->rect();
    const QWidget& viewport = *view.viewport();
    QChart* chart = view.chart();
    // From the chart's own coordinates to the viewport's pixels.
    const QTransform toViewport = chart ? chart->sceneTransform() * view.viewportTransform() : QTransform();

    std::vector<SeriesLine> lines;
    if (chart) {
        for (QAbstractSeries* abstract : chart->series()) {
            auto* series = qobject_cast<QXYSeries*>(abstract);
            if (!series || !series->isVisible()) continue;
            SeriesLine line{series, series->pen(), {}, {}};
            const QList<QPointF> values = series->points();
            line.points.reserve(static_cast<std::size_t>(values.size()));
            for (const QPointF& value : values)
                line.points.push_back(toViewport.map(chart->mapToPosition(value, series)));
            line.marks = MarksOf(*series, line.points);
            lines.push_back(std::move(line));
        }
    }

    // The view's own background around the chart, as on the screen, then the
    // scene as the view shows it, as shapes and text rather than pixels.
    painter.fillRect(shown, viewport.palette().brush(viewport.backgroundRole()));
    {
        HiddenLines hidden(lines);
        view.render(&painter, QRectF(shown), shown);
    }
    if (lines.empty()) return;

    const QRectF plot = toViewport.mapRect(chart->plotArea());
    QPainterPath plotPath;
    plotPath.addRect(plot);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, view.renderHints().testFlag(QPainter::Antialiasing));
    painter.setPen(Qt::NoPen);
    for (const SeriesLine& line : lines) {
        // The line's stroke, as the window draws it, cut exactly at the
        // plot's edge: the outline of the stroke is cut, not just its middle.
        QPainterPathStroker stroker(line.pen);
        stroker.setWidth(std::max(line.pen.widthF(), 1.0));  // a cosmetic pen is one pixel wide
        const QPainterPath stroke = stroker.createStroke(CutPolyline(line.points, plot));
        painter.fillPath(stroke.intersected(plotPath), line.pen.brush());
        // Marks on points, centred inside the plot, as the window draws them.
        painter.setBrush(line.pen.color());
        for (const PointMark& mark : line.marks)
            if (plot.contains(mark.centre)) painter.drawEllipse(mark.centre, mark.radius, mark.radius);
    }
    painter.restore();
}

}  // namespace qtshared
