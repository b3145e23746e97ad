// Charts drawn from a point store: the reduced drawing looks like a line
// through every point, zoom draws the narrow range in full, and the axes
// follow the range the store keeps.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "qtshared/store/point_store.h"
#include "qtshared/charts/axis_fit.h"
#include "qtshared/charts/store_chart.h"

namespace {

using qtshared::PointColumn;
using qtshared::PointStore;
using qtshared::StoreChart;

// A chart view with one red line series and value axes on both sides.
struct LineChart {
    QChartView view;
    QChart* chart = new QChart;
    QLineSeries* series = new QLineSeries;
    QCategoryAxis* x = qtshared::NewValueAxis();
    QCategoryAxis* y = qtshared::NewValueAxis();

    LineChart() {
        chart->legend()->hide();
        chart->setAnimationOptions(QChart::NoAnimation);
        series->setPen(QPen(Qt::red, 1));
        chart->addSeries(series);
        chart->addAxis(x, Qt::AlignBottom);
        chart->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        view.setChart(chart);
        view.setRenderHint(QPainter::Antialiasing, false);
        view.resize(640, 424);
        view.show();
    }
    // The same plot area whatever the labels: drawings compare pixel by pixel.
    void fixPlotArea() { chart->setPlotArea(QRectF(64.5, 40, 512, 336)); }
};

// A bound on the points of a reduced drawing of the whole range: four per
// strip of the line, a strip per device pixel column, two where the line's
// width in device pixels is fractional (a scale of 1.5).
double ReducedPointsAtMost(const LineChart& c) {
    const double ratio = c.view.devicePixelRatioF();
    return 4 * 640 * ratio * (ratio == std::round(ratio) ? 1 : 2);
}

// The rows of each device pixel column of the plot area that the red line
// covers: the reduction is made for the screen's device pixels.
struct Extent {
    int top = -1, bottom = -1;
};

std::vector<Extent> RedExtents(QChartView& view, const QRectF& plot) {
    const QImage image = view.grab().toImage();
    const double ratio = image.devicePixelRatio();
    std::vector<Extent> extents;
    for (int column = static_cast<int>(plot.left() * ratio); column <= static_cast<int>(plot.right() * ratio);
         ++column) {
        Extent extent;
        for (int row = 0; row < image.height(); ++row) {
            const QColor c = image.pixelColor(column, row);
            if (c.red() > 200 && c.green() < 90 && c.blue() < 90) {
                if (extent.top < 0) extent.top = row;
                extent.bottom = row;
            }
        }
        extents.push_back(extent);
    }
    return extents;
}

void AppendRun(PointStore& store, qsizetype count, const std::function<QPointF(qsizetype)>& point) {
    for (qsizetype k = 0; k < count; ++k) {
        const QPointF p = point(k);
        store.append(p.x(), p.y(), 0);
    }
    store.endRun();
}

// Draws the store through a StoreChart and, beside it, every point through a
// plain series on the same axes; every device pixel column must cover the
// same rows within one pixel of the screen (as many device pixels as its
// scale).
void ExpectSameDrawing(const PointStore& store, const char* what) {
    LineChart reduced;
    reduced.fixPlotArea();
    auto* binding = new StoreChart(reduced.series, PointColumn::Amplitude);
    binding->setStore(&store);
    LineChart full;
    full.fixPlotArea();
    full.series->replace(binding->storedPoints());
    reduced.view.grab();
    // The very axes of the reduced chart, so that both plots are the same.
    for (auto [from, to] : {std::pair{reduced.x, full.x}, std::pair{reduced.y, full.y}})
        to->setRange(from->min(), from->max());
    full.view.grab();
    ASSERT_EQ(reduced.chart->plotArea(), full.chart->plotArea()) << what;
    ASSERT_LT(reduced.series->count() * 5, full.series->count()) << what << ": nothing was reduced";

    const std::vector<Extent> a = RedExtents(reduced.view, reduced.chart->plotArea());
    const std::vector<Extent> b = RedExtents(full.view, full.chart->plotArea());
    ASSERT_EQ(a.size(), b.size());
    // Qt draws a segment's ends half a pixel past its points, along the
    // segment: a point a few hundredths of a pixel from a column's edge colours
    // the next column at its own height, and the reduced line reaches such a
    // point from another direction than the full line does. So a rare column
    // may differ by a few pixels (seen: 2 of 512, by 2-3 pixels), none by more.
    // The line, its ends and these pixels grow with the screen's scale.
    const double pixel = reduced.view.devicePixelRatioF();
    int beyondOne = 0;
    for (std::size_t c = 0; c < a.size(); ++c) {
        EXPECT_EQ(a[c].top < 0, b[c].top < 0) << what << ", column " << c;
        const int difference = std::max(std::abs(a[c].top - b[c].top), std::abs(a[c].bottom - b[c].bottom));
        EXPECT_LE(difference, 3 * pixel) << what << ", column " << c;
        if (difference > pixel) ++beyondOne;
    }
    EXPECT_LE(beyondOne * 100, static_cast<int>(a.size())) << what << ": more than 1 % of the columns differ";
}

TEST(StoreChart, ReducedDrawingCoversWhatEveryPointCovers) {
    QRandomGenerator random(2024);
    PointStore noise;
    double f = 1e7;
    AppendRun(noise, 40000, [&](qsizetype) {
        f += random.bounded(1.0) * 2e5;
        return QPointF(f, random.bounded(2.0) - 1);
    });
    ExpectSameDrawing(noise, "random points");

    // A flat line with single-point spikes up and down, and a step.
    PointStore spikes;
    std::vector<qsizetype> up, down;
    for (int k = 0; k < 12; ++k) up.push_back(random.bounded(50000));
    for (int k = 0; k < 5; ++k) down.push_back(random.bounded(50000));
    AppendRun(spikes, 50000, [&](qsizetype k) {
        double y = k < 30000 ? 0.0 : 0.2;
        if (std::find(up.begin(), up.end(), k) != up.end()) y = 1;
        if (std::find(down.begin(), down.end(), k) != down.end()) y = -1;
        return QPointF(6.4e9 + 64000.0 * static_cast<double>(k), y);
    });
    ExpectSameDrawing(spikes, "single-point spikes");
}

TEST(StoreChart, ZoomDrawsTheNarrowRangeInFull) {
    PointStore store;
    AppendRun(store, 200000, [](qsizetype k) { return QPointF(static_cast<double>(k), std::sin(0.001 * k)); });
    LineChart c;
    auto* binding = new StoreChart(c.series, PointColumn::Amplitude);
    binding->setStore(&store);
    c.view.grab();
    EXPECT_LT(c.series->count(), ReducedPointsAtMost(c));
    int redrawn = 0;
    QObject::connect(c.series, &QXYSeries::pointsReplaced, [&] { ++redrawn; });

    c.chart->zoomIn(QRectF(c.chart->plotArea().center(), QSizeF(2, 10)));  // a two-pixel wide rubber band
    EXPECT_GE(redrawn, 1);
    const double low = c.x->min(), high = c.x->max();
    ASSERT_LT(high - low, 2000);
    // Every stored point in the range, and the nearest one on each side.
    QList<QPointF> expected;
    for (qsizetype k = static_cast<qsizetype>(std::ceil(low)) - 1; k <= static_cast<qsizetype>(std::floor(high)) + 1;
         ++k)
        expected.append(QPointF(static_cast<double>(k), std::sin(0.001 * k)));
    EXPECT_EQ(c.series->points(), expected);

    // Restoring the fitted view draws the whole range reduced again.
    qtshared::FitChartToStore(c.chart);
    EXPECT_EQ(c.x->min(), 0);
    EXPECT_EQ(c.x->max(), 199999);
    EXPECT_LT(c.series->count(), ReducedPointsAtMost(c));
    EXPECT_EQ(c.series->points().first(), QPointF(0, 0));
}

TEST(StoreChart, AxesFollowTheStoreAndAChartOffItsStoreIsEmpty) {
    PointStore store;
    LineChart c;
    auto* binding = new StoreChart(c.series, PointColumn::Amplitude);
    EXPECT_EQ(StoreChart::of(c.chart), binding);
    binding->setStore(&store);
    EXPECT_FALSE(c.x->labelsVisible());

    AppendRun(store, 3, [](qsizetype k) {
        const QPointF points[] = {{6.4e9, 0.0059}, {9.6e9, 0.0034}, {8e9, 0.004}};
        return points[k];
    });
    EXPECT_EQ(c.x->min(), 6.4e9);
    EXPECT_EQ(c.x->max(), 9.6e9);
    EXPECT_EQ(c.y->min(), 0.0034);
    EXPECT_EQ(c.y->max(), 0.0059);
    EXPECT_TRUE(c.x->labelsVisible());
    EXPECT_EQ(c.series->points(), (QList<QPointF>{{6.4e9, 0.0059}, {8e9, 0.004}, {9.6e9, 0.0034}}));

    binding->setStore(nullptr);
    EXPECT_EQ(c.series->count(), 0);
    EXPECT_FALSE(c.x->labelsVisible());
    binding->setStore(&store);
    EXPECT_EQ(c.series->count(), 3);

    store.clear();
    EXPECT_EQ(c.series->count(), 0);
    EXPECT_FALSE(c.x->labelsVisible());

    // One point still gives an axis of some width around it.
    AppendRun(store, 1, [](qsizetype) { return QPointF(9.6e9, -1); });
    EXPECT_LT(c.x->min(), 9.6e9);
    EXPECT_GT(c.x->max(), 9.6e9);
    EXPECT_TRUE(c.x->labelsVisible());
}

}  // namespace
