// Axes follow the points with round ticks, and no range change ever asks the
// chart for an unbounded number of ticks.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include "qtshared/app/calc_application.h"
#include "qtshared/store/point_store.h"
#include "qtshared/charts/store_chart.h"
#include "tests/qtshared/charts/store_series.h"

namespace {

struct ChartWithAxes : TestChart<QChartView> {
    QChart* chart = view.chart();

    ChartWithAxes() {
        view.resize(640, 424);
        x->setLabelsFont(qtshared::ClassicFont(11));
        binding->setStore(&store);
        view.show();
    }

    // One run of points (x, amplitude).
    void append(const QList<QPointF>& points) {
        for (const QPointF& p : points) store.append(p.x(), p.y(), 0);
        store.endRun();
    }

    // The ticks over the axis's present range.
    static double TickCount(const QCategoryAxis* axis) { return axis->count(); }
};

QList<QPointF> Sweep(double from, double to, int points) {
    QList<QPointF> result;
    for (int k = 0; k < points; ++k) result.append({from + (to - from) * k / (points - 1), 1.0 + k});
    return result;
}

TEST(AxisFit, OnePointThenAWideSweepKeepsFewTicks) {
    ChartWithAxes c;
    c.append({{1e7, 2.5e-5}});
    c.append(Sweep(1e7, 8.27e9, 100));
    EXPECT_EQ(c.x->min(), 1e7);
    EXPECT_EQ(c.x->max(), 8.27e9);
    EXPECT_GE(ChartWithAxes::TickCount(c.x), 1.0);
    EXPECT_LE(ChartWithAxes::TickCount(c.x), 10.0);
    EXPECT_LE(ChartWithAxes::TickCount(c.y), 10.0);
}

TEST(AxisFit, RepeatedZoomOutAndInKeepsFewTicks) {
    ChartWithAxes c;
    c.append(Sweep(1e7, 8.27e9, 100));
    for (int k = 0; k < 30; ++k) {
        c.chart->zoomOut();
        ASSERT_LE(ChartWithAxes::TickCount(c.x), 10.0) << "zoom-out " << k;
    }
    for (int k = 0; k < 60; ++k) {
        c.chart->zoomIn();
        ASSERT_LE(ChartWithAxes::TickCount(c.x), 10.0) << "zoom-in " << k;
    }
}

TEST(AxisFit, FrequencyLabelsFitInTheClassicFont) {
    // Ten-digit frequencies across a 640-pixel chart: several labels fit.
    ChartWithAxes c;
    c.append(Sweep(1e7, 8.27e9, 100));
    EXPECT_GE(ChartWithAxes::TickCount(c.x), 3.0);
}

}  // namespace
