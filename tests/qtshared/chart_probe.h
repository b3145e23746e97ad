#pragma once
// What a chart shows on screen, read from its graphics items: the tick
// labels of an axis and the grid lines inside the plot.
#include <QChartView>
#include <QList>
#include <QStringList>
#include <QValueAxis>

// The values at the ends of a value axis, to the nearest double (see
// qtshared::AxisCoordinates).
double ValueMin(const QValueAxis* axis);
double ValueMax(const QValueAxis* axis);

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

// The same labels read as numbers with the memos' decimal separator; a label
// that is not a number fails the test.
QList<double> AxisLabelValues(QChartView* view, Qt::Orientation orientation);

// Visible lines whose middle lies inside the plot area, off its edges: the
// grid lines.
int GridLinesInPlot(QChartView* view);

// All visible lines of the chart: axis lines, tick marks and grid.
int VisibleLines(QChartView* view);
