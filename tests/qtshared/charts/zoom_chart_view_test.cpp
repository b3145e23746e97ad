// Zoom as the classic chart library does by default: a rectangle dragged
// toward the lower right zooms into it, a drag toward the upper left brings
// back all points, the right button does nothing.
#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <functional>

#include "tests/qtshared/chart_probe.h"
#include "qtshared/store/point_store.h"
#include "qtshared/charts/store_chart.h"
#include "tests/qtshared/charts/store_series.h"
#include "qtshared/charts/zoom_chart_view.h"

namespace {

// A ZoomChartView of 640 by 424 pixels showing 21 points, whose x runs from 6.4e9 to 6.4e9 + 20 ×
// 1.6e8 = 9.6e9 and whose y falls by 1.3e-4 per point from 0.0059, so every test starts from the
// same fitted ranges.
struct ZoomChart : TestChart<qtshared::ZoomChartView> {
    ZoomChart() {
        view.resize(640, 424);
        QList<QPointF> points;
        for (int k = 0; k <= 20; ++k) points.append({6.4e9 + k * 1.6e8, 0.0059 - k * 1.3e-4});
        binding->setStore(&store);
        for (const QPointF& p : points) store.append(p.x(), p.y(), 0);
        store.endRun();
        view.show();
        SettleChart(&view);
    }
    QRectF plot() const { return view.chart()->plotArea(); }
    // A point of the plot, at the given shares of its width and height from its upper left.
    QPoint at(double across, double down) const {
        const QRectF p = plot();
        // Plot coordinates go from the chart item to the scene and then to the viewport, which is
        // the widget that receives the mouse events below.
        return view.mapFromScene(view.chart()->mapToScene(p.left() + across * p.width(), p.top() + down * p.height()));
    }
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(view.viewport(), button, {}, from);
        // Passes through the midpoint, so the view gets two moves between the press and the
        // release.
        QTest::mouseMove(view.viewport(), (from + to) / 2);
        QTest::mouseMove(view.viewport(), to);
        QTest::mouseRelease(view.viewport(), button, {}, to);
        SettleChart(&view);
    }
    QPair<double, double> xRange() const { return {x->min(), x->max()}; }
    QPair<double, double> yRange() const { return {y->min(), y->max()}; }
};

const QPair<double, double> kFittedX{6.4e9, 9.6e9};
// The lowest y is the last point's: 0.0059 − 0.0026 = 0.0033.
const QPair<double, double> kFittedY{0.0059 - 20 * 1.3e-4, 0.0059};

TEST(ZoomChartView, DragTowardTheLowerRightZoomsIntoTheRectangle) {
    ZoomChart c;
    ASSERT_EQ(c.xRange(), kFittedX);
    c.drag(c.at(0.25, 0.25), c.at(0.75, 0.5));
    // The rectangle spans the middle half of x and the upper quarter of y.
    const double xSpan = kFittedX.second - kFittedX.first;
    const double ySpan = kFittedY.second - kFittedY.first;
    // Down 0.25 lies at max − 0.25 × span = first + 0.75 × span, and down 0.5 lies at first + 0.5
    // × span. The 1 % margin absorbs the rounding of at() to whole pixels.
    EXPECT_NEAR(c.x->min(), kFittedX.first + 0.25 * xSpan, 0.01 * xSpan);
    EXPECT_NEAR(c.x->max(), kFittedX.first + 0.75 * xSpan, 0.01 * xSpan);
    EXPECT_NEAR(c.y->min(), kFittedY.first + 0.5 * ySpan, 0.01 * ySpan);
    EXPECT_NEAR(c.y->max(), kFittedY.first + 0.75 * ySpan, 0.01 * ySpan);
    // The labels follow the zoomed range.
    const QList<double> labels = AxisLabelValues(&c.view, Qt::Horizontal);
    ASSERT_GE(labels.size(), 2);
    EXPECT_GE(labels.first(), ValueMin(&c.view, Qt::Horizontal));
    EXPECT_LE(labels.last(), ValueMax(&c.view, Qt::Horizontal));
}

TEST(ZoomChartView, DragTowardTheUpperLeftRestoresTheFittedView) {
    const struct {
        const char* name;
        double toAcross, toDown;  // end of a drag that starts at the middle of the plot
    } backward[] = {{"up and left", 0.2, 0.2}, {"left", 0.2, 0.6}, {"up", 0.7, 0.1}};
    // Each case builds a fresh chart and zooms twice, so the check tells a return to the fitted
    // view apart from a step back to the first zoom.
    for (const auto& drag : backward) {
        ZoomChart c;
        c.drag(c.at(0.1, 0.1), c.at(0.4, 0.4));
        c.drag(c.at(0.3, 0.3), c.at(0.6, 0.6));
        ASSERT_NE(c.xRange(), kFittedX);
        // Each end lies left of the start, above it, or both: (0.2, 0.6) is left only, and (0.7,
        // 0.1) is up only.
        c.drag(c.at(0.5, 0.5), c.at(drag.toAcross, drag.toDown));
        EXPECT_EQ(c.xRange(), kFittedX) << drag.name;
        EXPECT_EQ(c.yRange(), kFittedY) << drag.name;
    }
}

TEST(ZoomChartView, ClicksRightButtonAndShortDragsChangeNothing) {
    ZoomChart c;
    c.drag(c.at(0.2, 0.2), c.at(0.8, 0.8));
    const auto zoomedX = c.xRange();
    const auto zoomedY = c.yRange();
    QTest::mouseClick(c.view.viewport(), Qt::RightButton, {}, c.at(0.5, 0.5));
    c.drag(c.at(0.2, 0.2), c.at(0.8, 0.8), Qt::RightButton);
    // Moves of 5 pixels, forward and backward, count as too short to zoom or to restore.
    c.drag(c.at(0.5, 0.5), c.at(0.5, 0.5) + QPoint(5, 5));
    c.drag(c.at(0.5, 0.5), c.at(0.5, 0.5) - QPoint(5, 5));
    QTest::mouseClick(c.view.viewport(), Qt::LeftButton, {}, c.at(0.5, 0.5));
    SettleChart(&c.view);
    EXPECT_EQ(c.xRange(), zoomedX);
    EXPECT_EQ(c.yRange(), zoomedY);
}

TEST(ZoomChartView, WithZoomOffDraggingChangesNothing) {
    ZoomChart c;
    c.view.setZoomEnabled(false);
    c.drag(c.at(0.2, 0.2), c.at(0.8, 0.8));
    EXPECT_EQ(c.xRange(), kFittedX);
    EXPECT_EQ(c.yRange(), kFittedY);
}

TEST(ZoomChartView, ZoomingFarInKeepsLabelsThatNameTheRange) {
    ZoomChart c;
    // Each drag keeps about the middle tenth, so twelve of them shrink x from 3.2e9 to about
    // 3.2e-3 and y from 0.0026 to about 2.6e-15 near 0.0046. The labels must still differ at that
    // scale.
    for (int k = 0; k < 12; ++k) c.drag(c.at(0.45, 0.45), c.at(0.55, 0.55));
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const QList<double> labels = AxisLabelValues(&c.view, orientation);
        ASSERT_GE(labels.size(), 2) << orientation;
        // adjacent_find with greater_equal finds the first pair that is not strictly rising, so
        // end() means every label is larger than the one before.
        EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end(), std::greater_equal<>()), labels.end());
        EXPECT_GE(labels.first(), ValueMin(&c.view, orientation)) << orientation;
        EXPECT_LE(labels.last(), ValueMax(&c.view, orientation)) << orientation;
        EXPECT_GT(labels.first(), 0) << orientation;
    }
}

TEST(ZoomChartView, TheFittedViewCanBeRedirected) {
    ZoomChart c;
    int calls = 0;
    c.view.setFitView([&] { ++calls; });
    c.drag(c.at(0.2, 0.2), c.at(0.8, 0.8));
    const auto zoomedX = c.xRange();
    c.drag(c.at(0.8, 0.8), c.at(0.2, 0.2));
    EXPECT_EQ(calls, 1);
    // While the callback is set, it replaces the fitting and leaves the zoomed range as it was.
    // Setting an empty function brings the store's own fit back.
    EXPECT_EQ(c.xRange(), zoomedX);
    c.view.setFitView({});
    c.drag(c.at(0.8, 0.8), c.at(0.2, 0.2));
    EXPECT_EQ(c.xRange(), kFittedX);
}

}  // namespace
