#pragma once
// A point that no line joins to another shows nothing on a line chart: a
// curve of one point, or a point between gaps. Such points get a small mark
// in the series' colour; points joined by lines stay unmarked.
#include <QList>
#include <QPointF>

class QXYSeries;

namespace qtshared {

// The indices of the points, given where they are drawn (in pixels), that no
// line of visible length joins to a neighbour: each run of consecutive points
// within half a pixel of its first one counts as one spot, and a spot whose
// neighbours on both sides are missing or not finite is isolated. One index
// per isolated spot, its first point; points that are not finite are never
// marked.
QList<qsizetype> IsolatedPoints(const QList<QPointF>& drawnAt);

// Marks the isolated points of the series as drawn in its chart now (the
// chart draws a mark only inside the plot), and clears the marks of points
// that are joined again.
void MarkIsolatedPoints(QXYSeries& series);

// The radius, in pixels, of the mark of a point of a line drawn `penWidth`
// pixels wide.
double IsolatedMarkRadius(double penWidth);

}  // namespace qtshared
