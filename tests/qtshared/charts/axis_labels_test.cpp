// The tick labels a chart shows name the values it draws: also for a series
// that is constant or nearly so, after whatever the chart showed before, and
// in the memos' decimal separator. An emptied chart shows no labels or grid.
#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QRegularExpression>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <functional>

#include "qtshared/app/calc_application.h"
#include "qtshared/charts/axis_fit.h"
#include "tests/qtshared/chart_probe.h"
#include "qtshared/store/point_store.h"
#include "tests/common/separator_guard.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "tests/qtshared/charts/store_series.h"

namespace {

struct Chart : TestChart<qtshared::ZoomChartView> {
    Chart() {
        view.resize(481, 297);
        binding->setStore(&store);
        view.show();
    }
    // What one run shows: the chart emptied, then its points.
    void run(const QList<QPointF>& points) {
        clear();
        for (const QPointF& p : points) store.append(p.x(), p.y(), 0);
        store.endRun();
    }
    void clear() { store.clear(); }
};

// y = base * (1 + k * relative) over 21 frequencies from 7.5e9 Hz on.
QList<QPointF> Series(double base, double relative, double xStep = 1.6e8) {
    QList<QPointF> points;
    for (int k = 0; k <= 20; ++k) points.append({7.5e9 + k * xStep, base * (1 + k * relative)});
    return points;
}

// The labels name values of the axis's range, in order, with the sign of the
// data; the ticks of a narrow span, widened around the data, bracket it.
void ExpectLabelsName(Chart& c, Qt::Orientation orientation, double low, double high, const char* what) {
    const QList<double> labels = AxisLabelValues(&c.view, orientation);
    ASSERT_GE(labels.size(), 2) << what;
    EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end(), std::greater_equal<>()), labels.end())
        << what << ": labels not distinct and ascending";
    EXPECT_GE(labels.first(), ValueMin(&c.view, orientation)) << what;
    EXPECT_LE(labels.last(), ValueMax(&c.view, orientation)) << what;
    if (qtshared::ShownRange(low, high) != std::pair(low, high)) {
        EXPECT_LE(labels.first(), low) << what;
        EXPECT_GE(labels.last(), high) << what;
    }
    for (double label : labels) {
        if (low > 0) {
            EXPECT_GE(label, 0) << what << ": a label of positive values is negative";
        }
        if (high < 0) {
            EXPECT_LE(label, 0) << what << ": a label of negative values is positive";
        }
    }
}

TEST(AxisLabels, NameTheValuesOfANearlyConstantSeriesWhateverCameBefore) {
    const struct {
        const char* name;
        QList<QPointF> before;
    } previous[] = {
        {"nothing", {}},
        {"one point", {{9.6e9, 0.0033524542452045}}},
        {"negative values", Series(-0.0059, -0.02)},
        {"a wide sweep", Series(1e-3, 2)},
    };
    const struct {
        const char* name;
        QList<QPointF> points;
    } narrow[] = {
        {"positive, 1e-14 apart", Series(0.0042798, 1e-14 / 20, 9.4e-6)},
        {"negative, 1e-13 apart", Series(-0.0042798, 1e-13 / 20)},
        {"constant", Series(4.50376620347, 0)},
        {"constant zero", Series(0, 0)},
        {"tiny and positive", Series(3e-15, 1e-3)},
    };
    for (const auto& before : previous)
        for (const auto& now : narrow) {
            Chart c;
            c.run(before.before);
            AxisLabels(&c.view, Qt::Vertical);  // the chart has shown the first run
            c.run(now.points);
            const std::string what = std::string(now.name) + " after " + before.name;
            const double low =
                now.points.first().y() < now.points.last().y() ? now.points.first().y() : now.points.last().y();
            const double high =
                now.points.first().y() < now.points.last().y() ? now.points.last().y() : now.points.first().y();
            ExpectLabelsName(c, Qt::Vertical, low, high, what.c_str());
            ExpectLabelsName(c, Qt::Horizontal, now.points.first().x(), now.points.last().x(), what.c_str());
            EXPECT_LE(ValueMin(&c.view, Qt::Vertical), low) << what;
            EXPECT_GE(ValueMax(&c.view, Qt::Vertical), high) << what;
        }
}

TEST(AxisLabels, AWideSeriesIsShownAsIs) {
    Chart c;
    c.run(Series(-0.0059, -0.02));
    EXPECT_EQ(c.x->min(), 7.5e9);
    EXPECT_EQ(c.x->max(), 7.5e9 + 20 * 1.6e8);
    EXPECT_EQ(c.y->min(), -0.0059);
    EXPECT_EQ(c.y->max(), -0.0059 * (1 + 20 * -0.02));
}

TEST(AxisLabels, AnEmptiedChartShowsNoLabelsGridOrTicksOfItsLastPoints) {
    // Margins as tight as a program's: the long end labels of the second
    // series need more room.
    const QMargins tight(0, 14, 4, 10);
    for (const QList<QPointF>& shown : {Series(1e-3, 2), Series(0.0042798, 1e-14 / 20, 9.4e-6)}) {
        Chart c;
        c.view.chart()->setMargins(tight);
        c.run(shown);
        ASSERT_FALSE(AxisLabels(&c.view, Qt::Vertical).isEmpty());
        ASSERT_GT(GridLinesInPlot(&c.view), 0);  // the probe sees a grid when there is one
        c.clear();
        EXPECT_EQ(AxisLabels(&c.view, Qt::Vertical), QStringList());
        EXPECT_EQ(AxisLabels(&c.view, Qt::Horizontal), QStringList());
        EXPECT_EQ(GridLinesInPlot(&c.view), 0);
        // Not even tick marks of the last range, nor the room of its labels:
        // it looks like a new chart.
        Chart fresh;
        fresh.view.chart()->setMargins(tight);
        fresh.run({});
        EXPECT_EQ(VisibleLines(&c.view), VisibleLines(&fresh.view));
        EXPECT_EQ(c.view.chart()->plotArea(), fresh.view.chart()->plotArea());
    }
}

TEST(AxisLabels, UseTheMemosDecimalSeparatorWithoutGroupSeparators) {
    for (const char separator : {',', '.'}) {
        SeparatorGuard guard(separator);
        Chart c;
        c.run(Series(0.5, 0.2));
        const QRegularExpression plain(QStringLiteral("^-?\\d+(\\%1\\d+)?$").arg(QLatin1Char(separator)));
        const QStringList y = AxisLabels(&c.view, Qt::Vertical);
        ASSERT_GE(y.size(), 2);
        for (const QString& label : y) EXPECT_TRUE(plain.match(label).hasMatch()) << label.toStdString();
        EXPECT_TRUE(y.join(QString()).contains(QLatin1Char(separator))) << separator;
        // Ten-digit frequencies: no group separators.
        const QStringList x = AxisLabels(&c.view, Qt::Horizontal);
        ASSERT_GE(x.size(), 2);
        for (const QString& label : x) EXPECT_TRUE(plain.match(label).hasMatch()) << label.toStdString();
    }
}

}  // namespace
