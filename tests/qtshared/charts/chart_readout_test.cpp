// A chart that answers the mouse: the nearest point's frequency and value
// beside the cursor, nothing off the plot or over an empty chart, a click
// that names the point's store row, and zoom dragging as before.
#include "qtshared/charts/chart_readout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>

#include <functional>
#include <utility>

#include "qtshared/charts/axis_fit.h"
#include "tests/qtshared/chart_mouse.h"
#include "tests/qtshared/chart_probe.h"
#include "qtshared/store/point_store.h"
#include "tests/common/separator_guard.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "tests/qtshared/charts/store_series.h"

namespace {

using qtshared::ChartReadout;
using qtshared::PointColumn;
using qtshared::ReadoutText;

// The readout of a chart fitted to points over [low, high] Hz: each number
// with the digits of its memo line, the frequency in the unit of the x axis.
TEST(ReadoutText, WritesTheMemosDigitsInTheAxesUnits) {
    const struct {
        PointColumn column;
        qtshared::AxisQuantity quantity;  // along y
        double low, high;                 // the fitted band
        double frequency, value;
        char separator;
        const char* text;
    } cases[] = {
        {PointColumn::Amplitude,
         {"α", "Нп/м"},
         6.4e9,
         9.6e9,
         6400000000.5,
         0.0059178583959,
         ',',
         "f = 6,4000000005 ГГц, α = 0,0059178583959 Нп/м"},
        {PointColumn::Amplitude,
         {"α", "Нп/м"},
         6.4e9,
         9.6e9,
         6.4e9,
         0.005917858397016651,
         '.',
         "f = 6.4 ГГц, α = 0.00591785839701665 Нп/м"},
        {PointColumn::Phase,
         {"φ", "рад"},
         2608695652.17391,
         5.1e9,
         8269899999.999994,
         -2.48103697159026e-5,
         '.',
         "f = 8.26989999999999 ГГц, φ = -2.48103697159026E-5 рад"},
        {PointColumn::Amplitude,
         {"α", "Нп/м"},
         1e7,
         8.3e9,
         1e7,
         2.48103697159026e-5,
         ',',
         "f = 0,01 ГГц, α = 2,48103697159026E-5 Нп/м"},
        {PointColumn::Amplitude, {"α", "Нп/м"}, 100, 900, 512.25, 0, '.', "f = 512.25 Гц, α = 0 Нп/м"},
        {PointColumn::Amplitude, {"α", "Нп/м"}, 2e3, 3e5, 4096, 1, '.', "f = 4.096 кГц, α = 1 Нп/м"},
        {PointColumn::Phase, {"φ", "рад"}, 1e15, 1.5e15, 1.5e15, 6.28, '.', "f = 1500 ТГц, φ = 6.28 рад"},
        {PointColumn::Phase, {"φ", "рад"}, 1e20, 1.5e20, 1.23456789e20, 1, '.', "f = 123456789 ТГц, φ = 1 рад"},
        {PointColumn::Phase, {"φ", "рад"}, 1e27, 2e27, 1.5e27, 1, '.', "f = 1.5E15 ТГц, φ = 1 рад"},
        {PointColumn::Amplitude, {}, 1e9, 2e9, 1000000000.5, 0.5, '.', "f = 1.0000000005 ГГц, АЧХ = 0.5"},
        {PointColumn::Phase, {}, 1e9, 2e9, 1.5e9, 0.5, ',', "f = 1,5 ГГц, ФЧХ = 0,5"},
    };
    for (const auto& c : cases) {
        SeparatorGuard separator(c.separator);
        qtshared::PointStore store;
        QChartView view;
        auto* binding = AddTestSeries(*view.chart(), c.column);
        binding->setQuantity(Qt::Vertical, c.quantity);
        binding->setStore(&store);
        store.append(c.low, 1, 1);
        store.append(c.high, 2, 2);
        store.endRun();
        EXPECT_EQ(ReadoutText(*binding, c.frequency, c.value), QString::fromUtf8(c.text)) << c.text;
    }
}

// 21 points from 6.4 to 9.6 GHz, falling.
QPointF FallingLine(int k) { return {6.4e9 + k * 1.6e8, 0.0059 - k * 1.3e-4}; }

// 21 points (by default FallingLine) on a zooming chart of 640 × 424. On a
// scaled screen its right part lies beyond the test screen's edge, where no
// cursor reaches: the moves to points all over it go straight to the chart
// (SendHover).
struct ReadoutChart {
    qtshared::ZoomChartView view;
    QLineSeries* series = nullptr;
    qtshared::PointStore store;
    qtshared::StoreChart* binding;
    ChartReadout* readout;
    QList<std::pair<const qtshared::PointStore*, qsizetype>> clicks;

    explicit ReadoutChart(const std::function<QPointF(int)>& point = FallingLine) {
        view.resize(640, 424);
        binding = AddTestSeries(*view.chart(), PointColumn::Amplitude);
        series = binding->series();
        binding->setStore(&store);
        for (int k = 0; k <= 20; ++k) store.append(point(k).x(), point(k).y(), 0.1 * k);
        store.endRun();
        readout = ChartReadout::attach(view);
        QObject::connect(readout, &ChartReadout::pointClicked, [this](const qtshared::PointStore* s, qsizetype row) {
            clicks.append({s, row});
        });
        view.show();
        SettleChart(&view);
    }
    // Where the point of the row is drawn: at the axes' coordinates of its values.
    QPoint pointAt(qsizetype row) const {
        auto* chartView = const_cast<qtshared::ZoomChartView*>(&view);
        const qtshared::AxisCoordinates x = CoordinatesOf(chartView, Qt::Horizontal);
        const qtshared::AxisCoordinates y = CoordinatesOf(chartView, Qt::Vertical);
        return ViewportPointOf(const_cast<qtshared::ZoomChartView*>(&view),
                               {x.of(store.frequency(row)), y.of(store.value(PointColumn::Amplitude, row))});
    }
    QString textOf(qsizetype row) const {
        return ReadoutText(*binding, store.frequency(row), store.value(PointColumn::Amplitude, row));
    }
    double xMin() const { return qobject_cast<QValueAxis*>(view.chart()->axes(Qt::Horizontal).value(0))->min(); }
};

TEST(ChartReadout, HoverShowsTheNearestPointBesideTheCursor) {
    ReadoutChart c;
    EXPECT_EQ(ChartReadout::attach(c.view), c.readout);  // one per view
    const QImage before = c.view.grab().toImage();
    for (const qsizetype row : {0, 7, 20}) {
        // A few pixels off the point still names it: the next point is 25 pixels away.
        SendHover(&c.view, c.pointAt(row) + QPoint(row == 20 ? -3 : 3, 2));
        ASSERT_TRUE(c.readout->isShown()) << row;
        EXPECT_EQ(c.readout->row(), row);
        EXPECT_EQ(c.readout->store(), &c.store);
        EXPECT_EQ(c.readout->text(), c.textOf(row));
    }
    // The box and ring are drawn over the chart.
    EXPECT_NE(c.view.grab().toImage(), before);
}

// Axes only a few doubles wide are drawn from offsets inside their ranges;
// the readout finds the points there all the same.
TEST(ChartReadout, NamesThePointsOfRangesAFewDoublesWide) {
    // Frequencies 2^-20 Hz apart, the spacing of doubles there, and values
    // one double apart falling from 1 + 20 * 2^-52.
    ReadoutChart c([](int k) { return QPointF(6.4e9 + k * 0x1p-20, 1 + (20 - k) * 0x1p-52); });
    for (const qsizetype row : {0, 7, 20}) {
        SendHover(&c.view, c.pointAt(row) + QPoint(row == 20 ? -3 : 3, 2));
        ASSERT_TRUE(c.readout->isShown()) << row;
        EXPECT_EQ(c.readout->row(), row);
        EXPECT_EQ(c.readout->text(), c.textOf(row));
    }
}

TEST(ChartReadout, NothingShowsOffThePlotOverAnEmptyChartOrAfterTheMouseLeaves) {
    ReadoutChart c;
    int moves = 0;  // the window system drops a move to where the mouse already is
    const auto showsAfter = [&](const std::function<void()>& step) {
        Hover(&c.view, c.pointAt(10) + QPoint(++moves % 3, 0));
        EXPECT_TRUE(c.readout->isShown());
        step();
        return c.readout->isShown();
    };
    EXPECT_FALSE(showsAfter([&] { Hover(&c.view, QPoint(2, 2)); })) << "corner of the view";
    EXPECT_FALSE(showsAfter([&] { Hover(&c.view, PlotPoint(&c.view, 0.5, 1.1)); })) << "below the plot";
    EXPECT_FALSE(showsAfter([&] {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(c.view.viewport(), &leave);
    })) << "left the view";
    EXPECT_FALSE(showsAfter([&] { QTest::mousePress(c.view.viewport(), Qt::RightButton, {}, c.pointAt(10)); }))
        << "right button (the chart's menu)";
    QTest::mouseRelease(c.view.viewport(), Qt::RightButton, {}, c.pointAt(10));
    EXPECT_EQ(c.readout->text(), QString());
    EXPECT_FALSE(showsAfter([&] {
        c.store.append(1e10, 1, 1);
        c.store.endRun();
    })) << "a new run redrew the chart under the mouse";

    c.binding->setStore(nullptr);
    SettleChart(&c.view);
    Hover(&c.view, PlotPoint(&c.view, 0.5, 0.5));
    EXPECT_FALSE(c.readout->isShown()) << "no store";
    c.binding->setStore(&c.store);
    c.store.clear();
    SettleChart(&c.view);
    Hover(&c.view, PlotPoint(&c.view, 0.5, 0.5));
    EXPECT_FALSE(c.readout->isShown()) << "empty store";
}

TEST(ChartReadout, AClickNamesThePointAndAZoomDragDoesNot) {
    ReadoutChart c;
    QTest::mouseClick(c.view.viewport(), Qt::LeftButton, {}, c.pointAt(13) + QPoint(1, -2));
    ASSERT_EQ(c.clicks.size(), 1);
    EXPECT_EQ(c.clicks[0].first, &c.store);
    EXPECT_EQ(c.clicks[0].second, 13);

    // A drag toward the lower right zooms, names nothing and hides the readout.
    const double fittedMin = c.xMin();
    const QPoint from = PlotPoint(&c.view, 0.3, 0.2), to = PlotPoint(&c.view, 0.7, 0.8);
    Hover(&c.view, from);
    QTest::mousePress(c.view.viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(c.view.viewport(), (from + to) / 2);
    EXPECT_FALSE(c.readout->isShown());
    QTest::mouseMove(c.view.viewport(), to);
    QTest::mouseRelease(c.view.viewport(), Qt::LeftButton, {}, to);
    SettleChart(&c.view);
    EXPECT_EQ(c.clicks.size(), 1);
    EXPECT_GT(c.xMin(), fittedMin);

    // In the zoomed view the readout names the points drawn there.
    Hover(&c.view, c.pointAt(10) + QPoint(2, 0));
    EXPECT_EQ(c.readout->row(), 10);
    EXPECT_EQ(c.readout->text(), c.textOf(10));
}

TEST(ChartReadout, AViewWithoutZoomAnswersToo) {
    ReadoutChart c;
    c.view.setZoomEnabled(false);
    QTest::mouseClick(c.view.viewport(), Qt::LeftButton, {}, c.pointAt(4));
    ASSERT_EQ(c.clicks.size(), 1);
    EXPECT_EQ(c.clicks[0].second, 4);
    EXPECT_EQ(c.readout->text(), c.textOf(4));
}

}  // namespace
