#include "qtshared/charts/nearest_point.h"

#include <QChart>
#include <QXYSeries>

#include <cmath>

namespace qtshared {
namespace {

const QCategoryAxis* AttachedAxis(QXYSeries& series, Qt::Orientation orientation) {
    for (const QAbstractAxis* axis : series.attachedAxes())
        if (axis->orientation() == orientation)
            if (const auto* value = qobject_cast<const QCategoryAxis*>(axis)) return value;
    return nullptr;
}

// The scale of one axis from the chart positions of its two ends.
double Scale(double fromPosition, double toPosition, double fromValue, double toValue) {
    const double scale = (toPosition - fromPosition) / (toValue - fromValue);
    return std::isfinite(scale) ? scale : 0.0;
}

}  // namespace

double PlotMapping::xValueAt(double chartX) const {
    return xScale != 0 ? xValue0 + (chartX - xPosition0) / xScale : xValue0;
}

PlotMapping MappingOf(QChart& chart, QXYSeries& series, const AxisCoordinates& cx, const AxisCoordinates& cy) {
    const QCategoryAxis* x = AttachedAxis(series, Qt::Horizontal);
    const QCategoryAxis* y = AttachedAxis(series, Qt::Vertical);
    if (!x || !y) return {};
    const QPointF low = chart.mapToPosition(QPointF(x->min(), y->min()), &series);
    const QPointF high = chart.mapToPosition(QPointF(x->max(), y->max()), &series);
    // Values are measured from the axes' offsets, drawn at coordinate 0, as
    // the series' points are.
    const QPointF origin = chart.mapToPosition(QPointF(0, 0), &series);
    return {cx.offset, origin.x(), Scale(low.x(), high.x(), x->min() / cx.scale, x->max() / cx.scale),
            cy.offset, origin.y(), Scale(low.y(), high.y(), y->min() / cy.scale, y->max() / cy.scale)};
}

qsizetype NearestRow(const PointStore& store, PointColumn column, const PlotMapping& mapping, QPointF where) {
    const qsizetype size = store.orderedSize();
    if (size == 0) return -1;
    qsizetype best = -1;
    double bestSquared = INFINITY;
    // Measures one position; false once this side can hold nothing nearer:
    // the x distance only grows away from the cursor.
    const auto measure = [&](qsizetype position) {
        const qsizetype row = store.rowAt(position);
        const double x = store.frequency(row);
        const double dx = mapping.xPosition0 + (x - mapping.xValue0) * mapping.xScale - where.x();
        // A NaN frequency sorts last: nothing after it can be drawn.
        if (std::isnan(dx)) return false;
        if (best >= 0 && dx * dx > bestSquared) return false;
        const double y = store.value(column, row);
        if (!std::isfinite(x) || !std::isfinite(y)) return true;  // not drawn
        const double dy = mapping.yPosition0 + (y - mapping.yValue0) * mapping.yScale - where.y();
        const double squared = dx * dx + dy * dy;
        if (best < 0 || squared < bestSquared) {
            best = row;
            bestSquared = squared;
        }
        return true;
    };
    const qsizetype start = store.firstPositionNotBelow(mapping.xValueAt(where.x()));
    // Both sides in turn, so that the first near point found bounds the other side early.
    qsizetype left = start - 1, right = start;
    bool leftOpen = left >= 0, rightOpen = right < size;
    for (qsizetype step = 0; step < kNearestScanLimit && (leftOpen || rightOpen); ++step) {
        if (rightOpen) rightOpen = measure(right) && ++right < size;
        if (leftOpen) leftOpen = measure(left) && --left >= 0;
    }
    return best;
}

}  // namespace qtshared
