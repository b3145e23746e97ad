#include "ordered_series.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QGraphicsLayout>

#include "axis_fit.h"

namespace qtshared {
namespace {

// Ascending x; a NaN x (never produced by the calculations) sorts last so that
// the order stays a strict weak ordering.
bool XBefore(const QPointF& a, const QPointF& b) {
    if (std::isnan(a.x())) return false;
    return std::isnan(b.x()) || a.x() < b.x();
}

}  // namespace

void AppendInOrder(QLineSeries* series, const QList<QPointF>& batch) {
    if (batch.isEmpty()) return;
    // An ascending sweep delivers its points in order already.
    QList<QPointF> sorted = batch;
    if (!std::is_sorted(sorted.cbegin(), sorted.cend(), XBefore))
        std::stable_sort(sorted.begin(), sorted.end(), XBefore);

    const QList<QPointF> existing = series->points();
    QList<QPointF> merged;
    if (existing.isEmpty()) {
        merged = sorted;
    } else {
        merged.reserve(existing.size() + sorted.size());
        // std::merge puts elements of the first range before equal ones of the second.
        std::merge(existing.cbegin(), existing.cend(), sorted.cbegin(), sorted.cend(), std::back_inserter(merged),
                   XBefore);
    }
    FitAttachedAxes(series, merged);
    // New axis labels change the plot area; laying the chart out now, while
    // the series still holds its old points, spares the chart mapping and
    // outlining every new point a second time when its postponed layout runs.
    if (QChart* chart = series->chart(); chart && chart->layout()) chart->layout()->activate();
    series->replace(merged);
}

void ClearSeries(QLineSeries* series) {
    series->clear();
    FitAttachedAxes(series);
}

}  // namespace qtshared
