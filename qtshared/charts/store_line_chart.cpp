#include "qtshared/charts/store_line_chart.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "qtshared/charts/chart_menu.h"
#include "qtshared/charts/chart_readout.h"
#include "qtshared/charts/store_chart.h"

namespace qtshared {

StoreChart* AddStoreLineSeries(QChartView& view, const QString& name, const QPen& pen, PointColumn column) {
    QChart* chart = view.chart();
    auto* series = new QLineSeries;
    series->setObjectName(name);
    series->setPen(pen);
    series->setPointsVisible(false);
    series->setPointLabelsVisible(false);
    chart->addSeries(series);
    auto* axisX = new QValueAxis;
    auto* axisY = new QValueAxis;
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    auto* binding = new StoreChart(series, column);

    ChartReadout::attach(view);
    AttachChartMenu(view);
    return binding;
}

}  // namespace qtshared
