// Every point drawn: a point that no line joins to another shows as a mark in
// its series' colour, in the window and in the saved PNG and SVG; points
// joined by lines keep their marks hidden.
#include "qtshared/charts/isolated_points.h"

#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <limits>

#include "qtshared/app/calc_application.h"
#include "qtshared/charts/chart_image_saving.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/store_line_chart.h"
#include "qtshared/store/point_store.h"
#include "tests/qtshared/store_line_chart_fixture.h"

namespace {

using qtshared::IsolatedPoints;
using qtshared::PointColumn;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(IsolatedPoints, OnlySpotsThatNoLineLeavesAreMarked) {
    const struct {
        const char* name;
        QList<QPointF> drawnAt;
        QList<qsizetype> isolated;
    } kCases[] = {
        {"no point", {}, {}},
        {"one point", {{10, 10}}, {0}},
        {"two points joined", {{10, 10}, {20, 15}}, {}},
        {"a point drawn twice", {{10, 10}, {10, 10}}, {0}},
        {"points within half a pixel", {{10, 10}, {10.3, 9.8}, {10.1, 10.4}}, {0}},
        {"a line of sub-pixel steps", {{10, 10}, {10.4, 10}, {10.8, 10}, {11.2, 10}}, {}},
        {"points between gaps", {{10, 10}, {kNaN, 5}, {30, 30}, {kNaN, kNaN}, {40, 10}, {50, 12}}, {0, 2}},
        {"gaps at both ends", {{kNaN, 1}, {5, 5}, {kNaN, 1}}, {1}},
        {"only gaps", {{kNaN, 1}, {1, kNaN}}, {}},
    };
    for (const auto& c : kCases) EXPECT_EQ(IsolatedPoints(c.drawnAt), c.isolated) << c.name;
}

// Pixels of (nearly) pure red in `area` of the image.
int RedPixels(const QImage& image, const QRect& area) {
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
        }
    return red;
}

// A store's amplitudes drawn with a red line.
struct StoreLineChart : StoreLineChartFixture {
    StoreLineChart() : StoreLineChartFixture(PointColumn::Amplitude) {}
    // The plot area in the view's pixels, cut by a pixel of its frame.
    QRect plot(double scale = 1) const {
        const QRectF scene = view.chart()->mapToScene(view.chart()->plotArea()).boundingRect();
        const QRectF inView = view.mapFromScene(scene).boundingRect();
        return QRectF(inView.topLeft() * scale, inView.size() * scale).toRect().adjusted(2, 2, -2, -2);
    }
};

TEST(IsolatedPointMark, AOnePointStoreShowsInTheWindowAndInTheSavedPictures) {
    StoreLineChart chart;
    chart.run({{2.5e9, 0.125}});
    ASSERT_EQ(chart.binding->series()->count(), 1);
    // The window's and the PNG's pixels follow the screen's scale.
    const double ratio = chart.view.devicePixelRatioF();
    EXPECT_GE(RedPixels(chart.view.grab().toImage(), chart.plot(ratio)), 9) << "window";

    QTemporaryDir folder;
    const QString png = folder.filePath("one.png");
    const QString svg = folder.filePath("one.svg");
    ASSERT_TRUE(qtshared::SaveChartImage(chart.view, png));
    ASSERT_TRUE(qtshared::SaveChartImage(chart.view, svg));
    EXPECT_GE(RedPixels(QImage(png), chart.plot(qtshared::kPngScale * ratio)), 4 * 9) << "PNG";

    QImage drawn(chart.view.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), chart.view.size()));
    painter.end();
    EXPECT_GE(RedPixels(drawn, chart.plot()), 9) << "SVG";
}

// A curve of points joined by lines keeps its points unmarked; a point that
// a later run puts apart from it gets no mark either once joined.
TEST(IsolatedPointMark, JoinedPointsKeepTheirMarksHidden) {
    StoreLineChart chart;
    chart.run({{1e9, 1}, {2e9, 3}, {3e9, 2}});
    EXPECT_TRUE(chart.binding->series()->pointsConfiguration().isEmpty());
    chart.store.clear();
    chart.run({{2e9, 1}});
    EXPECT_EQ(chart.binding->series()->pointsConfiguration().size(), 1);
    chart.run({{3e9, 2}});
    EXPECT_TRUE(chart.binding->series()->pointsConfiguration().isEmpty());
}

}  // namespace
