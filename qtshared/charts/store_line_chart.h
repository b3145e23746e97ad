#pragma once
// The one way both programs put a line on a chart: a series drawn from a
// column of a point store against frequency, on value axes fitted to the
// store, with the readout of the point under the mouse and the right-click
// menu that saves the chart or its points.
#include <QPen>
#include <QString>

#include "qtshared/store/point_store.h"

class QChart;
class QChartView;

namespace qtshared {

class StoreChart;

// Adds the series (objectName `name`, drawn with `pen`, no point marks) and
// its two value axes to the view's chart, and returns the series' binding to
// a point store (none yet), which draws `column` against frequency.
StoreChart* AddStoreLineSeries(QChartView& view, const QString& name, const QPen& pen, PointColumn column);

// The series and its two value axes alone, without readout and menu.
StoreChart* AddStoreSeries(QChart& chart, const QString& name, const QPen& pen, PointColumn column);

}  // namespace qtshared
