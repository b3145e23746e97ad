#pragma once
// Finding the stored point drawn nearest a place on a chart without looking
// at every point: a binary search on the store's ascending frequencies finds
// the cursor's x, and only the points around it are measured.
#include <QPointF>

#include "qtshared/charts/axis_fit.h"
#include "qtshared/store/point_store.h"

class QChart;
class QXYSeries;

namespace qtshared {

// How a series' values become chart coordinates: linear along each axis
// (a reversed axis has a negative scale).
struct PlotMapping {
    double xValue0 = 0, xPosition0 = 0, xScale = 0;  // chart x = xPosition0 + (x - xValue0) * xScale
    double yValue0 = 0, yPosition0 = 0, yScale = 0;

    QPointF position(double x, double y) const {
        return {xPosition0 + (x - xValue0) * xScale, yPosition0 + (y - yValue0) * yScale};
    }
    // The x value drawn at a chart x.
    double xValueAt(double chartX) const;
};

// The mapping of the series' attached axes as they stand, whose values
// become coordinates as `x` and `y` say; none (all zero) for a series
// without value axes. (Qt 6.4 asks neither question of a const chart or
// series.)
PlotMapping MappingOf(QChart& chart, QXYSeries& series, const AxisCoordinates& x, const AxisCoordinates& y);

// How far either side of the cursor's x the search looks at most. At a
// density that fills this many positions within a pixel or two of the
// cursor, the points left out lie no nearer than those measured.
constexpr qsizetype kNearestScanLimit = 2048;

// The store row whose point (frequency, `column`) is drawn nearest `where`
// (chart coordinates), by screen distance among the points whose x lies
// closer to the cursor than the best distance found, at most
// kNearestScanLimit positions either side; -1 when no point has finite
// coordinates there.
qsizetype NearestRow(const PointStore& store, PointColumn column, const PlotMapping& mapping, QPointF where);

}  // namespace qtshared
