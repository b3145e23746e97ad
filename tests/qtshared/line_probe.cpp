/*
 * Finds where a chart draws the straight line between two data values, and checks the red pixels
 * of a rendered picture against it. Share takes a value through the axis offset and scale from
 * chart_probe onto the axis range, giving a fraction of the plot. PlotInView gives the plot
 * rectangle in view pixels, and DrawnLineThrough combines both in long double into a one-pixel
 * segment. ExpectRedOnlyOnTheLine sorts every red pixel by where it lies relative to the plot and
 * that segment.
 */
#include "tests/qtshared/line_probe.h"

#include <gtest/gtest.h>

#include <QValueAxis>

#include <algorithm>
#include <cmath>

#include "tests/qtshared/chart_probe.h"

namespace {

// Where the chart shows a value along one axis, as a share of the plot from
// its low end.
long double Share(QChartView* view, Qt::Orientation orientation, double value) {
    // The axis coordinate is (value - offset) * scale, and the share is (coordinate - min) / (max
    // - min). For example, with offset 1e9 and scale 1e-6, the value 1.5e9 gives 500, which on an
    // axis from 0 to 1000 is a share of 0.5.
    const qtshared::AxisCoordinates c = CoordinatesOf(view, orientation);
    const auto* axis = qobject_cast<const QValueAxis*>(view->chart()->axes(orientation).value(0));
    const long double coordinate = (static_cast<long double>(value) - c.offset) * c.scale;
    return (coordinate - axis->min()) / (static_cast<long double>(axis->max()) - axis->min());
}

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 90 && c.blue() < 90; }

}  // namespace

QRectF PlotInView(QChartView* view) {
    // plotArea is in chart coordinates; it is taken to scene and then to view coordinates, and the
    // bounding rectangle of the mapped polygon is returned.
    return view->mapFromScene(view->chart()->mapRectToScene(view->chart()->plotArea())).boundingRect();
}

QLineF DrawnLineThrough(QChartView* view, QPointF a, QPointF b) {
    const QRectF area = PlotInView(view);
    const long double ax = area.left() + Share(view, Qt::Horizontal, a.x()) * area.width();
    // Pixel rows grow downwards, so vertical shares are measured up from the plot's bottom edge.
    const long double ay = area.bottom() - Share(view, Qt::Vertical, a.y()) * area.height();
    const long double dx = area.left() + Share(view, Qt::Horizontal, b.x()) * area.width() - ax;
    const long double dy = area.bottom() - Share(view, Qt::Vertical, b.y()) * area.height() - ay;
    // t is the projection of the plot centre onto the line from a, which marks the foot of the
    // perpendicular. This keeps the returned point near the visible plot even when a and b lie far
    // outside it.
    const long double t = ((area.center().x() - ax) * dx + (area.center().y() - ay) * dy) / (dx * dx + dy * dy);
    const long double length = std::sqrt(dx * dx + dy * dy);
    const QPointF nearest(static_cast<double>(ax + t * dx), static_cast<double>(ay + t * dy));
    // The segment is one view pixel long in the direction from a to b, which is all the distance
    // test needs.
    return {nearest, nearest + QPointF(static_cast<double>(dx / length), static_cast<double>(dy / length))};
}

void ExpectRedOnlyOnTheLine(const QImage& image, double scale, QChartView* view, const QLineF& line,
                            const std::string& what, const QRectF& ignored) {
    // One pixel of margin lets the plot's frame count as inside.
    const QRectF allowed = PlotInView(view).adjusted(-1, -1, 1, 1);
    const QPointF direction = (line.p2() - line.p1()) / line.length();
    int onLine = 0, outside = 0, astray = 0;
    QPointF firstOutside, firstAstray;
    double worst = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!IsRed(image.pixelColor(x, y))) continue;
            // The pixel's centre is taken to view coordinates: at scale 2, pixel (10, 4) becomes
            // (5.25, 2.25).
            const QPointF centre = QPointF(x + 0.5, y + 0.5) / scale;
            if (ignored.contains(centre)) continue;
            if (!allowed.contains(centre)) {
                if (outside++ == 0) firstOutside = centre;
                continue;
            }
            const QPointF offset = centre - line.p1();
            // The cross product with the unit direction gives the perpendicular distance to the
            // infinite line.
            const double distance = std::abs(offset.x() * direction.y() - offset.y() * direction.x());
            worst = std::max(worst, distance);
            // The tolerance is 1.5 view pixels plus one image pixel; at scale 2 that is 2.0.
            if (distance <= 1.5 + 1 / scale)
                ++onLine;
            else if (astray++ == 0)
                firstAstray = centre;
        }
    EXPECT_EQ(outside, 0) << what << ": red outside the plot, first at (" << firstOutside.x() << ", "
                          << firstOutside.y() << ")";
    EXPECT_EQ(astray, 0) << what << ": red off the line, first at (" << firstAstray.x() << ", " << firstAstray.y()
                         << "), up to " << worst << " pixels away";
    // onLine counts image pixels, so a hundred view pixels means 100 * scale of them.
    EXPECT_GT(onLine, 100 * scale) << what << ": the line is missing";
}
