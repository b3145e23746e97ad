#pragma once
// A zoomed chart's line runs on to points far beyond the plot: a zoom between
// two points of a steep stretch puts them 10^16 plot pixels away and more.
// Such a point has no usable coordinate: the double that holds it is off by
// whole pixels, and Qt's clipping and rasterizing of a segment that long lose
// more, so that the line through the plot lands pixels to hundreds of pixels
// from where it runs. So the line is cut to a box of a thousand plots around
// the plot, in long double from the values, before Qt gets it: what shows
// inside the plot is the same line, and every coordinate stays small.
#include <QList>
#include <QPointF>

#include "qtshared/charts/axis_fit.h"

namespace qtshared {

// A box of chart coordinates, its edges included.
struct CoordinateBox {
    long double xLow, xHigh, yLow, yHigh;
};

// How many widths and heights of the plot the box reaches beyond it on each
// side: far enough that the points of an ordinary zoom all lie inside.
inline constexpr long double kReachPlots = 1024;

// The box around a plot that shows the coordinates [xLow, xHigh] x [yLow, yHigh].
CoordinateBox ReachAround(long double xLow, long double xHigh, long double yLow, long double yHigh);

// The coordinates the chart draws for the polyline through `values`, as far
// as it lies in `box`. A point in the box becomes its coordinates as
// AxisCoordinates::of gives them; each stretch that runs beyond the box
// becomes the points where it leaves the box and comes back, joined along
// the box's edge, so that the line inside the box is the same. Values that
// are not finite (gaps in the line) stay, each in its place; a point that no
// line joins to another and that lies beyond the box is left out. With every
// point in the box, that is every point's coordinates.
QList<QPointF> DrawnWithinReach(const QList<QPointF>& values, const AxisCoordinates& x, const AxisCoordinates& y,
                                const CoordinateBox& box);

}  // namespace qtshared
