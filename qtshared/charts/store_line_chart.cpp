/*
 * Builds a line series bound to a point store: AddStoreSeries puts the series and two new value
 * axes in the chart and wraps them in a StoreChart, and AddStoreLineSeries adds the readout and
 * right-click menu on the view.
 */
#include "qtshared/charts/store_line_chart.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>

#include "qtshared/charts/axis_fit.h"
#include "qtshared/charts/chart_menu.h"
#include "qtshared/charts/chart_readout.h"
#include "qtshared/charts/store_chart.h"

namespace qtshared {

StoreChart* AddStoreSeries(QChart& chart, const QString& name, const QPen& pen, PointColumn column) {
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setPen(pen);
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    chart.addSeries(series);
    QCategoryAxis* axisX = NewValueAxis();
    QCategoryAxis* axisY = NewValueAxis();
    chart.addAxis(axisX, Qt::AlignBottom);
    chart.addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    // StoreChart comes last because its constructor looks up the axes attached to the series and
    // parents itself to the series' chart.
    return new StoreChart(series, column);
}

StoreChart* AddStoreLineSeries(QChartView& view, const QString& name, const QPen& pen, PointColumn column) {
    StoreChart* binding = AddStoreSeries(*view.chart(), name, pen, column);
    ChartReadout::attach(view);
    AttachChartMenu(view);
    return binding;
}

}  // namespace qtshared
