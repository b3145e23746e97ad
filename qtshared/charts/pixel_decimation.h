#pragma once
// The points a line chart needs to look the same as a line through every
// point: per pixel column the first, the lowest, the highest and the last
// point that falls in it (for a line wider than a device pixel, as on a
// scaled screen, per strip of points whose line colours the same device
// pixel columns). Lines between columns join the last point of one to the
// first of the next, as in the full drawing, so no spike or step is lost,
// and a chart of ten million points draws a few thousand.
#include <QList>
#include <QPointF>

#include "qtshared/store/point_store.h"

namespace qtshared {

// Where the x range lands on the device: x = xLow is drawn at `left`, x =
// xHigh at left + width (chart coordinates), and one chart unit is `scale`
// device pixels. The line is drawn `lineWidth` device pixels wide, without
// antialiasing.
struct PixelColumns {
    double xLow;
    double xHigh;
    double left;
    double width;
    double scale = 1;
    double lineWidth = 1;
};

// The points of the store's ascending view with frequency in [xLow, xHigh],
// reduced per pixel column, plus the nearest point on each side so that the
// line runs on to the plot's edges. Points are (frequency, column y) in
// ascending frequency. An empty or degenerate range gives every point in it.
QList<QPointF> DecimateToPixelColumns(const PointStore& store, PointColumn y, const PixelColumns& grid);

}  // namespace qtshared
