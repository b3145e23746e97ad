#pragma once
// The charts of the chart tests: one store-fed line series on value axes, put
// together by the programs' own builder (without readout and menu, which the
// tests that need them attach themselves).
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QCategoryAxis>

#include "qtshared/charts/store_chart.h"
#include "qtshared/store/point_store.h"
#include "qtshared/charts/store_line_chart.h"

inline qtshared::StoreChart* AddTestSeries(QChart& chart, qtshared::PointColumn column) {
    return qtshared::AddStoreSeries(chart, QStringLiteral("Series1"), QPen(Qt::red, 1), column);
}

// The chart's value axis along `orientation`.
inline QCategoryAxis* ValueAxis(const QChart& chart, Qt::Orientation orientation) {
    return qobject_cast<QCategoryAxis*>(chart.axes(orientation).value(0));
}

// A chart view of type View showing the amplitude of its own store, with the
// parts the tests look at named.
template <class View>
struct TestChart {
    qtshared::PointStore store;
    View view;
    qtshared::StoreChart* binding = AddTestSeries(*view.chart(), qtshared::PointColumn::Amplitude);
    QLineSeries* series = binding->series();
    QCategoryAxis* x = ValueAxis(*view.chart(), Qt::Horizontal);
    QCategoryAxis* y = ValueAxis(*view.chart(), Qt::Vertical);
};
