#include "qtshared/charts/isolated_points.h"

#include <QChart>
#include <QValueAxis>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

namespace qtshared {
namespace {

bool IsFinite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// Closer than this (each way) to a spot's first point, a point draws no
// visible line from it.
constexpr double kSameSpot = 0.5;

bool SameSpot(const QPointF& a, const QPointF& b) {
    return std::abs(a.x() - b.x()) < kSameSpot && std::abs(a.y() - b.y()) < kSameSpot;
}

}  // namespace

QList<qsizetype> IsolatedPoints(const QList<QPointF>& drawnAt) {
    QList<qsizetype> isolated;
    const qsizetype count = drawnAt.size();
    for (qsizetype first = 0; first < count;) {
        if (!IsFinite(drawnAt[first])) {
            ++first;
            continue;
        }
        qsizetype end = first + 1;
        while (end < count && IsFinite(drawnAt[end]) && SameSpot(drawnAt[first], drawnAt[end])) ++end;
        const bool joinedBefore = first > 0 && IsFinite(drawnAt[first - 1]);
        const bool joinedAfter = end < count && IsFinite(drawnAt[end]);
        if (!joinedBefore && !joinedAfter) isolated.append(first);
        first = end;
    }
    return isolated;
}

double IsolatedMarkRadius(double penWidth) { return 2 + std::max(penWidth, 1.0) / 2; }

namespace {

// Where the chart draws each point of the series, in the chart's pixels. The
// value axes map linearly: two products per point, even for a series of
// millions of points drawn in full.
QList<QPointF> DrawnPositions(QChart& chart, QXYSeries& series) {
    const QList<QPointF> values = series.points();
    QList<QPointF> drawnAt;
    drawnAt.reserve(values.size());
    const QValueAxis* x = nullptr;
    const QValueAxis* y = nullptr;
    for (QAbstractAxis* axis : series.attachedAxes())
        if (auto* value = qobject_cast<QValueAxis*>(axis)) (axis->orientation() == Qt::Horizontal ? x : y) = value;
    const QRectF plot = chart.plotArea();
    if (!x || !y || !(x->max() > x->min()) || !(y->max() > y->min())) {
        for (const QPointF& value : values) drawnAt.append(chart.mapToPosition(value, &series));
        return drawnAt;
    }
    const double xScale = plot.width() / (x->max() - x->min());
    const double yScale = plot.height() / (y->max() - y->min());
    for (const QPointF& value : values)
        drawnAt.append(
            QPointF(plot.left() + (value.x() - x->min()) * xScale, plot.bottom() - (value.y() - y->min()) * yScale));
    return drawnAt;
}

}  // namespace

void MarkIsolatedPoints(QXYSeries& series) {
    QList<qsizetype> isolated;
    if (QChart* chart = series.chart()) isolated = IsolatedPoints(DrawnPositions(*chart, series));
    using Key = QXYSeries::PointConfiguration;
    QHash<int, QHash<Key, QVariant>> marks;
    for (const qsizetype index : isolated)
        marks.insert(static_cast<int>(index),
                     {{Key::Visibility, true}, {Key::Size, IsolatedMarkRadius(series.pen().widthF())}});
    // Setting the same marks again would only make the chart redo its drawing.
    if (marks != series.pointsConfiguration()) series.setPointsConfiguration(marks);
}

}  // namespace qtshared
