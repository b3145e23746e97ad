#pragma once
// Draws a chart view for an SVG file. Qt's SVG writer ignores clipping, so a
// zoomed chart rendered as it is would run its lines over the axes and past
// the chart's edge. The lines are therefore drawn here as the outlines of
// their strokes cut at the plot area's edge, over the rest of the chart,
// which is rendered without them.
class QChartView;
class QPainter;

namespace qtshared {

// Paints the view's viewport as it shows on the screen, at its own size,
// with every visible line series cut to the plot area and the marks of its
// marked points.
void DrawChartForSvg(QChartView& view, QPainter& painter);

}  // namespace qtshared
