#pragma once
// Where a store-fed chart draws the line between two values, worked out in
// long double from the values themselves, and the red line of a picture of
// the chart checked against it.
#include <QChartView>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

#include <string>

// The plot area in the view's pixels.
QRectF PlotInView(QChartView* view);

// The straight line through the values a and b as the chart shows it, in the
// view's pixels: a piece of it around the point nearest the plot's centre
// (a and b may lie too far beyond the plot for a double to place them).
QLineF DrawnLineThrough(QChartView* view, QPointF a, QPointF b);

// The red pixels of a picture of the view, drawn `scale` pixels per view
// pixel, apart from those in `ignored` (view pixels: a red caption): none may
// lie outside the plot (a pixel of frame allowed), those inside must lie on
// the line, within a pixel and a half of the view, and the line must show
// for at least a hundred pixels of the view.
void ExpectRedOnlyOnTheLine(const QImage& image, double scale, QChartView* view, const QLineF& line,
                            const std::string& what, const QRectF& ignored = {});
