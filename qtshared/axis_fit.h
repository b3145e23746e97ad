#pragma once
// Value axes that follow the points present, as the charts' axes scale
// themselves to their data.
#include <QXYSeries>

namespace qtshared {

// Sets every QValueAxis attached to the series to the range of the points of
// all series of its chart that share that axis, with ticks at round values.
// An axis with no finite point to show hides its labels.
void FitAttachedAxes(QXYSeries* series);

// The same, as if the series already held `points`. Fitting before a large
// replace() spares the chart mapping all points again for each axis change.
void FitAttachedAxes(QXYSeries* series, const QList<QPointF>& points);

// The same for a series whose full range is known elsewhere (a chart that
// draws only some of its points): x from xLow to xHigh, y from yLow to yHigh;
// a range with low > high has no value and hides the axis's labels.
void FitAttachedAxes(QXYSeries* series, double xLow, double xHigh, double yLow, double yHigh);

}  // namespace qtshared
