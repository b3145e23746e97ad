#pragma once
// The charts of the chart tests: one store-fed line series on value axes, put
// together by the programs' own builder (without readout and menu, which the
// tests that need them attach themselves).
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/store_line_chart.h"

inline qtshared::StoreChart* AddTestSeries(QChart& chart, qtshared::PointColumn column) {
    return qtshared::AddStoreSeries(chart, QStringLiteral("Series1"), QPen(Qt::red, 1), column);
}

// The chart's value axis along `orientation`.
inline QValueAxis* ValueAxis(const QChart& chart, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(chart.axes(orientation).value(0));
}
