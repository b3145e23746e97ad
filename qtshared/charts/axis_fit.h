#pragma once
// Value axes that follow the points present, as the charts' axes scale
// themselves to their data, labelled with the exact decimal values of their
// ticks at any magnitude.
#include <QCategoryAxis>
#include <QMargins>

#include "qtshared/charts/axis_units.h"

#include <optional>
#include <utility>

class QChart;

namespace qtshared {

// A value axis whose tick labels the fitting below writes: Qt's own labels
// can only print an axis coordinate, and the coordinates of a narrow range
// of large values are not the values.
QCategoryAxis* NewValueAxis();

// How an axis's values become the coordinates the chart draws:
// coordinate = (value - offset) * scale. Qt Charts takes coordinates within
// about 1e-12 of each other for one value and prints no tick over such a
// span, so a range narrow for its magnitude is drawn from an offset inside
// it, and very small or large values are scaled by a power of ten.
struct AxisCoordinates {
    double offset = 0;
    double scale = 1;

    double of(double value) const { return (value - offset) * scale; }
    long double valueAt(double coordinate) const { return offset + static_cast<long double>(coordinate) / scale; }
};

// One value axis of a chart and what fitting it keeps between fits and zooms.
struct FittedAxis {
    QCategoryAxis* axis = nullptr;
    AxisCoordinates coordinates;
    // What the axis shows, for its title; a prefixed unit is chosen again
    // for every range shown.
    AxisQuantity quantity;
    // The power of ten of the unit the labels are written in (9 for ГГц).
    int unitPower = 0;
    // The power of ten the labels write after their digits ("E-14"), 0 for none.
    int labelExponent = 0;
    // Set by the first range shown: from then on the ticks follow every
    // change of the range (a zoom), through FollowRangeChange.
    bool ticksFollowRange = false;
};

// What fitting keeps of the chart the axes belong to.
struct FittedChart {
    QChart* chart = nullptr;
    // The margins the program gave the chart, noted before end labels first
    // widened them: an emptied chart gets them back.
    std::optional<QMargins> programMargins;
};

// Sets the axis to a range known elsewhere (a chart draws only some of its
// points), with ticks at round values. A range with low > high has no value
// and hides the axis's labels and grid.
void FitAxis(FittedAxis& axis, FittedChart& chart, double low, double high);

// Shows [low, high] (values) on the axis of the chart (a fit or a zoom). A
// span of only a few doubles (or none) is widened around it first, so that
// the labels always name the values drawn. Ticks sit at round values and
// are written exactly, with the decimal separator of the memos.
void ShowRange(FittedAxis& axis, FittedChart& chart, double low, double high);

// Sets the ticks of the axis's present range again for the chart's present
// plot area (how many labels fit depends on its size). An axis without a
// range (labels hidden) is left alone.
void FitTicksToPlot(FittedAxis& axis, FittedChart& chart);

// What a change of the axis's range does to its ticks: once a range was
// shown, they are chosen again for the new range.
void FollowRangeChange(FittedAxis& axis, FittedChart& chart);

// Writes the axis's title for its quantity in the unit in use (none for a
// quantity without a symbol).
void ShowTitle(const FittedAxis& axis);

// The range ShowRange puts on an axis for [low, high]: the same, or for a
// span narrower than a few units in the last place of the values, the
// narrowest one it shows, around the values and on their side of zero.
std::pair<double, double> ShownRange(double low, double high);

}  // namespace qtshared
