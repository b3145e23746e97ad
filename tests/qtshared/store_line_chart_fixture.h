#pragma once
// A chart view that draws one column of a store with a red line, as the
// programs do, for tests that look at the pixels it draws.
#include <QChart>
#include <QChartView>
#include <QList>
#include <QPen>
#include <QPointF>

#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/store_line_chart.h"
#include "qtshared/store/point_store.h"

struct StoreLineChartFixture {
    explicit StoreLineChartFixture(qtshared::PointColumn column)
        : column(column),
          binding(qtshared::AddStoreLineSeries(view, QStringLiteral("Series1"), QPen(Qt::red, 1), column)) {
        view.chart()->legend()->hide();
        view.resize(481, 297);
        view.show();
        binding->setStore(&store);
    }
    // One run of points (frequency, value of the column).
    void run(const QList<QPointF>& points) {
        for (const QPointF& p : points) {
            const double amplitude = column == qtshared::PointColumn::Amplitude ? p.y() : 0;
            const double phase = column == qtshared::PointColumn::Phase ? p.y() : 0;
            store.append(p.x(), amplitude, phase);
        }
        store.endRun();
    }

    QChartView view;
    qtshared::PointStore store;
    qtshared::PointColumn column;
    qtshared::StoreChart* binding;
};
