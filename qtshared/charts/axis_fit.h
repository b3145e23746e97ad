#pragma once
// Value axes that follow the points present, as the charts' axes scale
// themselves to their data.
#include <QValueAxis>
#include <QXYSeries>

#include <utility>

class QChart;

namespace qtshared {

// Sets every QValueAxis attached to the series to a range known elsewhere (a
// chart draws only some of its points): x from xLow to xHigh, y from yLow to
// yHigh, with ticks at round values. A range with low > high has no value and
// hides the axis's labels and grid.
void FitAttachedAxes(QXYSeries* series, double xLow, double xHigh, double yLow, double yHigh);

// What an axis's coordinates are in its values' units: coordinates are
// values times this (a power of ten; 1 but for very small or large values,
// whose labels then end in the exponent, "2,5E-14").
double AxisScale(const QAbstractAxis* axis);

// Shows [low, high] (values) on the axis of the chart (a fit or a zoom). A span too
// narrow for the chart to tell its ends apart is widened around it first, so
// the labels always name the values drawn. Ticks sit at round values and are
// written with the decimal separator of the memos.
void ShowRange(QValueAxis* axis, double low, double high, QChart* chart);

// Sets the ticks of the axis's present range again for the chart's present
// plot area (how many labels fit depends on its size). An axis without a
// range (labels hidden) is left alone.
void FitTicksToPlot(QValueAxis* axis, QChart* chart);

// The range ShowRange puts on an axis for [low, high]: the same, or for a
// span narrower than the chart can label, the narrowest one it can, around
// the values and on their side of zero.
std::pair<double, double> ShownRange(double low, double high);

}  // namespace qtshared
