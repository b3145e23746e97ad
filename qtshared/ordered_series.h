#pragma once
// Chart series that keep their points in ascending order of x.
#include <QLineSeries>
#include <QList>
#include <QPointF>

namespace qtshared {

// Adds the batch as if each point, in turn, were inserted after every point
// whose x is not greater than its own: a stable sort of the batch merged after
// equal x values already present. The series is changed by one replace(), and
// the value axes attached to it are then fitted to the points present.
// The series' existing points must be in ascending x (as this function and
// ClearSeries leave them).
void AppendInOrder(QLineSeries* series, const QList<QPointF>& batch);

// Removes every point and fits the attached axes again.
void ClearSeries(QLineSeries* series);

}  // namespace qtshared
