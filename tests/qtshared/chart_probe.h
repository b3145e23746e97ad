#pragma once
// What a chart shows on screen, read from its graphics items: the tick
// labels of an axis and the grid lines inside the plot.
#include <QChartView>
#include <QList>
#include <QStringList>
#include <QValueAxis>

#include "qtshared/charts/axis_fit.h"

// How the values along one axis of a store-fed chart become coordinates
// (see qtshared::AxisCoordinates); scale 1 for a chart without a binding.
qtshared::AxisCoordinates CoordinatesOf(QChartView* view, Qt::Orientation orientation);

// The values at the ends of the chart's value axis along `orientation`, to
// the nearest double.
double ValueMin(QChartView* view, Qt::Orientation orientation);
double ValueMax(QChartView* view, Qt::Orientation orientation);

// Lets the chart lay itself out as it would before being painted.
void SettleChart(QChartView* view);

// A visible tick label beside the plot: its text and its box in the scene.
struct AxisLabel {
    QString text;
    QRectF box;
};
// The tick labels beside the plot: below it for Qt::Horizontal (left to
// right), left of it for Qt::Vertical (bottom to top).
QList<AxisLabel> AxisLabelItems(QChartView* view, Qt::Orientation orientation);

// The texts of the visible tick labels beside the plot: below it for
// Qt::Horizontal (left to right), left of it for Qt::Vertical (bottom to top).
QStringList AxisLabels(QChartView* view, Qt::Orientation orientation);

// A label of an axis labelled in units of 10^unitPower, as a number in the
// base unit: "6,4" at 9 is "6,4E9", "1,5E3" at 12 is "1,5E15".
QString LabelInBaseUnit(QString label, int unitPower);

// The same labels read as numbers in the base unit (hertz) with the memos'
// decimal separator; a label that is not a number fails the test.
QList<double> AxisLabelValues(QChartView* view, Qt::Orientation orientation);

// Every visible text of the chart (tick labels, axis titles, the chart's
// own title and foot text items) with its box in the scene, for tests that
// nothing covers anything.
QList<AxisLabel> VisibleTexts(QChartView* view);

// Visible lines whose middle lies inside the plot area, off its edges: the
// grid lines.
int GridLinesInPlot(QChartView* view);

// All visible lines of the chart: axis lines, tick marks and grid.
int VisibleLines(QChartView* view);
