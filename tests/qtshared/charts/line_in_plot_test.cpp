// A zoomed chart draws its line inside the plot area only, and where the line
// through the stored points really runs, at any depth of zoom: in the window,
// in the saved PNG and in the saved SVG. A deep zoom between two points puts
// them 1e16 pixels and more beyond the plot.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include "qtshared/charts/chart_image_saving.h"
#include "qtshared/charts/line_reach.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/store_line_chart.h"
#include "qtshared/store/point_store.h"
#include "tests/qtshared/line_probe.h"
#include "tests/qtshared/store_line_chart_fixture.h"

namespace {

using qtshared::PointColumn;

// A phase-like run: slow rises and steep drops, as a phase reduced to one turn.
const QPointF kRun[] = {{1.0e9, 0.5}, {1.1e9, 6.0}, {1.2e9, 0.4}, {1.3e9, 5.9}, {1.4e9, 0.3}};

// The phase-like run drawn with a red line, without smoothing.
struct PhaseChart : StoreLineChartFixture {
    PhaseChart() : StoreLineChartFixture(PointColumn::Phase) {
        view.setRenderHint(QPainter::Antialiasing, false);
        run(QList<QPointF>(std::begin(kRun), std::end(kRun)));
    }
};

std::string Text(const QList<QPointF>& points) {
    QStringList texts;
    for (const QPointF& p : points) texts.append(QString("(%1, %2)").arg(p.x(), 0, 'g', 6).arg(p.y(), 0, 'g', 6));
    return texts.join(' ').toStdString();
}

// The line cut to a box of [0, 10] x [0, 10], coordinates equal to values.
TEST(LineInPlot, ALineBeyondTheBoxRunsAlongItsEdgeAndTheRestStays) {
    constexpr double kGap = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        QList<QPointF> values;
        QList<QPointF> drawn;
    } kCases[] = {
        {"all inside, a point drawn twice", {{1, 1}, {2, 3}, {2, 3}, {3, 2}}, {{1, 1}, {2, 3}, {2, 3}, {3, 2}}},
        {"out by the top and back", {{1, 1}, {2, 30}, {3, 1}}, {{1, 1}, {1.31034, 10}, {2.68966, 10}, {3, 1}}},
        {"out by the top, back by the right edge, round the corner",
         {{5, 5}, {15, 30}, {30, 5}, {5, 5}},
         {{5, 5}, {7, 10}, {10, 10}, {10, 5}, {5, 5}}},
        {"both ends far out", {{-1e12, -1e12}, {1e12, 1e12}}, {{0, 0}, {10, 10}}},
        {"gaps stay, a lone point out is left out",
         {{1, 1}, {kGap, kGap}, {50, 50}, {kGap, 1}, {2, 2}, {3, 3}},
         {{1, 1}, {kGap, kGap}, {kGap, 1}, {2, 2}, {3, 3}}},
        {"a segment that misses the box", {{-5, 20}, {20, 40}}, {}},
    };
    const qtshared::CoordinateBox box{0, 10, 0, 10};
    for (const auto& c : kCases)
        EXPECT_EQ(Text(qtshared::DrawnWithinReach(c.values, {}, {}, box)), Text(c.drawn)) << c.name;
}

TEST(LineInPlot, AZoomedLineRunsOnlyInsideThePlotAndWhereItsPointsPutIt) {
    // The plot shows a box around a point of the segment from stored point
    // `k` to k + 1, the point at the shares (atX, atY) of the box; the box is
    // `depth` times the segment's extent along each axis, so the line crosses
    // the plot's corners' diagonal, and the deep boxes put both ends of the
    // segment far beyond the plot.
    const struct {
        const char* name;
        int k;
        double along;  // where on the segment the point lies
        double atX, atY;
        double depth;
        double tallness;  // the box's height over the segment's, relative to its width
    } kCases[] = {
        {"a drop through the middle", 1, 0.5, 0.5, 0.5, 1e-3, 1},
        {"a drop, deep", 1, 0.5, 0.5, 0.5, 1e-13, 1},
        {"a drop near the top left, deep", 1, 0.4, 0.2, 0.9, 1e-14, 3},
        {"a drop near the bottom right, deep", 1, 0.6, 0.8, 0.1, 1e-14, 0.3},
        {"a rise across the left and right edges, deep", 2, 0.3, 0.5, 0.5, 1e-14, 30},
        {"a rise from the first point, deep", 0, 0, 0.3, 0.2, 1e-14, 1},
        {"a drop to the last stored point, deep", 3, 1, 0.7, 0.2, 1e-14, 0.5},
    };
    QTemporaryDir folder;
    for (const auto& c : kCases) {
        PhaseChart chart;
        const QPointF a = kRun[c.k], b = kRun[c.k + 1];
        const QPointF point = a + (b - a) * c.along;
        const double width = std::abs(b.x() - a.x()) * c.depth;
        const double height = std::abs(b.y() - a.y()) * c.depth * c.tallness;
        chart.binding->showRange(Qt::Horizontal, point.x() - c.atX * width, point.x() + (1 - c.atX) * width);
        chart.binding->showRange(Qt::Vertical, point.y() - c.atY * height, point.y() + (1 - c.atY) * height);
        const QImage shown = chart.view.grab().toImage();
        const QLineF line = DrawnLineThrough(&chart.view, a, b);
        const qreal ratio = chart.view.devicePixelRatioF();
        ExpectRedOnlyOnTheLine(shown, ratio, &chart.view, line, std::string(c.name) + ", window");

        const QString png = folder.filePath("zoomed.png");
        const QString svg = folder.filePath("zoomed.svg");
        ASSERT_TRUE(qtshared::SaveChartImage(chart.view, png)) << c.name;
        ASSERT_TRUE(qtshared::SaveChartImage(chart.view, svg)) << c.name;
        ExpectRedOnlyOnTheLine(QImage(png), qtshared::kPngScale * ratio, &chart.view, line,
                               std::string(c.name) + ", PNG");
        QImage drawn(chart.view.size(), QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), chart.view.size()));
        painter.end();
        ExpectRedOnlyOnTheLine(drawn, 1, &chart.view, line, std::string(c.name) + ", SVG");
    }
}

}  // namespace
