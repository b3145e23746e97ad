#include "qtshared/charts/axis_fit.h"

#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "common/decimal_separator.h"
#include "qtshared/charts/round_ticks.h"

namespace qtshared {
namespace {

// The narrowest span shown, relative to the values' magnitude: four steps
// between doubles at 1, so that a curve of values two or more doubles apart
// fills at least half of the plot's height. The labels of such a span need
// up to 18 significant digits, which their decimal ticks write exactly.
constexpr double kNarrowestRelativeSpan = 4 * std::numeric_limits<double>::epsilon();
// The narrowest span of all, for values next to the smallest doubles: the
// coordinates' power of ten stops at 10^307 (a finite double), and this span
// times that is still wide enough for the chart.
constexpr double kSmallestSpan = 1e-316;
// A range narrower than this share of its magnitude is drawn from an offset
// inside it: Qt Charts takes coordinates closer than about 1e-12 of their
// magnitude for one value.
constexpr double kOffsetBelowRelativeSpan = 1e-9;

// Long fixed-notation labels do not fit: the labels of values that small or
// large, or of a narrow span below 1, end in a power of ten. From 1 up the
// fixed notation of a narrow span is no longer than the exponent form.
int ExponentFor(double low, double high) {
    const double widest = std::max(std::abs(low), std::abs(high));
    if ((high - low >= 1e-6 || widest >= 1) && widest < 1e12) return 0;
    // 10^-exponent stays a finite double.
    return std::clamp(static_cast<int>(std::floor(std::log10(widest))), -307, 307);
}

// Coordinates for [low, high] of about 1 to 10 in size: the values times
// 10^-exponent, or for a narrow range their distance from its low end
// scaled to the span.
AxisCoordinates CoordinatesFor(double low, double high, int exponent) {
    const double span = high - low;
    if (span >= kOffsetBelowRelativeSpan * std::max(std::abs(low), std::abs(high)))
        return {0, exponent == 0 ? 1.0 : std::pow(10.0, -exponent)};
    const int power = std::clamp(static_cast<int>(std::floor(std::log10(span))), -307, 307);
    return {low, std::pow(10.0, -power)};
}

// The part of the chart free for labels: inside the contents margins of its
// layout, which keep its content clear of a frame drawn around it.
QRectF LabelBounds(const QChart& chart) {
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (chart.layout()) chart.layout()->getContentsMargins(&left, &top, &right, &bottom);
    return chart.rect().adjusted(left, top, -right, -bottom);
}

// Keeps the labels at the ends of a horizontal axis whole on the chart.
// Qt lays out a category axis without room for the halves of its end labels
// that stick out past the plot, so the chart's side margins are widened
// (never narrowed below the program's own) until they fit; an end label
// that still sticks out with the chart as it stands is left off.
void KeepEndLabelsOnTheChart(std::vector<Tick>& ticks, long double low, long double high, FittedChart& fitted,
                             const QFontMetrics& metrics) {
    QChart& chart = *fitted.chart;
    const QRectF area = chart.plotArea();
    const QRectF bounds = LabelBounds(chart);
    if (ticks.empty() || !(area.width() > 0) || !(bounds.width() > 0)) return;
    if (!fitted.programMargins) fitted.programMargins = chart.margins();
    const QMargins program = *fitted.programMargins;
    const auto share = [&](const Tick& tick) { return static_cast<double>((tick.value - low) / (high - low)); };
    const auto half = [&](const Tick& tick) {
        return metrics.horizontalAdvance(QString::fromStdString(tick.label)) / 2.0 + 2;
    };
    // A margin wider by d moves a tick at share f of the plot by d * (1 - f)
    // from the left edge, or by d * f from the right one: the margin that
    // gives the end label just its room, at most a quarter of the chart.
    QMargins margins = chart.margins();
    const double most = bounds.width() / 4;
    const double leftGain = 1 - share(ticks.front()), rightGain = share(ticks.back());
    const double leftRoom = area.left() + share(ticks.front()) * area.width() - bounds.left();
    const double rightRoom = bounds.right() - (area.left() + share(ticks.back()) * area.width());
    if (leftGain > 0.05)
        margins.setLeft(
            static_cast<int>(std::clamp(std::ceil(margins.left() + (half(ticks.front()) - leftRoom) / leftGain),
                                        double(program.left()), std::max(most, double(program.left())))));
    if (rightGain > 0.05)
        margins.setRight(
            static_cast<int>(std::clamp(std::ceil(margins.right() + (half(ticks.back()) - rightRoom) / rightGain),
                                        double(program.right()), std::max(most, double(program.right())))));
    if (margins != chart.margins()) chart.setMargins(margins);
    const auto outside = [&](const Tick& tick) {
        const double x = area.left() + share(tick) * area.width();
        return x - half(tick) + 1 < bounds.left() || x + half(tick) - 1 > bounds.right();
    };
    while (!ticks.empty() && outside(ticks.back())) ticks.pop_back();
    while (!ticks.empty() && outside(ticks.front())) ticks.erase(ticks.begin());
}

// Round ticks over [low, high] (values) as many as fit along the axis
// without their labels running into each other; at least two where any
// count allows.
std::vector<Tick> FittingTicks(const FittedAxis& fitted, long double low, long double high, const QChart* chart,
                               const QFontMetrics& metrics) {
    const QCategoryAxis* axis = fitted.axis;
    constexpr int kMostIntervals = 8;
    const bool horizontal = axis->orientation() == Qt::Horizontal;
    const QRectF area = chart ? chart->plotArea() : QRectF();
    const double length =
        horizontal ? (area.width() > 0 ? area.width() : 400) : (area.height() > 0 ? area.height() : 300);
    // The width of a digit, not averageCharWidth(): the classic bitmap face
    // reports an average width of hundreds of pixels.
    const int gap = horizontal ? 2 * metrics.horizontalAdvance(QLatin1Char('0')) : 2;
    // The ticks of the step, or none where their labels would not fit.
    const auto fitting = [&](TickStep step) {
        std::vector<Tick> ticks =
            TicksInside(low, high, step, fitted.labelExponent, common::DecimalSeparator(), fitted.unitPower);
        if (ticks.empty()) return ticks;
        // The labels share their digits after the point: the widest is at an end.
        int extent = metrics.height();
        if (horizontal)
            extent = std::max(metrics.horizontalAdvance(QString::fromStdString(ticks.front().label)),
                              metrics.horizontalAdvance(QString::fromStdString(ticks.back().label)));
        // Neighbouring labels stand one step apart, which may be less than
        // the plot's length over their count: a range a little wider than
        // three steps holds four ticks.
        const double room = ticks.size() >= 2
                                ? static_cast<double>(step.factor * std::pow(10.0L, step.power) / (high - low)) * length
                                : length;
        if (!(room >= extent + gap)) ticks.clear();
        return ticks;
    };
    std::vector<Tick> fewer;
    for (int intervals = kMostIntervals; intervals >= 1; --intervals) {
        std::vector<Tick> ticks = fitting(RoundTickStep(high - low, intervals));
        if (ticks.size() >= 2) return ticks;
        if (fewer.empty()) fewer = std::move(ticks);
    }
    // Where steps of 1, 2 and 5 leave a single label (long labels over a
    // range of about four of their widths), a step of 2.5 between the last
    // two that fit may still give two or more.
    const int finest = static_cast<int>(std::floor(std::log10(high - low) - std::log10(kMostIntervals)));
    for (int power = finest; power <= finest + 2; ++power)
        if (std::vector<Tick> ticks = fitting({25, power - 1}); ticks.size() >= 2) return ticks;
    return fewer;
}

// Puts the ticks on the axis as categories labelled on their end values. The
// first category starts outside the plot, so that its start draws no tick
// mark or grid line; without ticks, one unlabelled category lies wholly
// outside (an axis without categories keeps the tick marks it last drew).
void SetTicks(QCategoryAxis* axis, const std::vector<Tick>& ticks, const AxisCoordinates& coordinates) {
    const double span = axis->max() - axis->min();
    QStringList labels;
    QList<double> ends;
    for (const Tick& tick : ticks) {
        const auto end = static_cast<double>((tick.value - coordinates.offset) * coordinates.scale);
        if (!ends.isEmpty() && !(end > ends.last())) continue;
        labels.append(QString::fromStdString(tick.label));
        ends.append(end);
    }
    if (labels.isEmpty()) {
        labels.append(QString());
        ends.append(axis->min() - span);
    }
    const double start = std::min(axis->min(), ends.first()) - span;
    bool unchanged = axis->categoriesLabels() == labels && axis->startValue() < std::min(axis->min(), ends.first());
    for (qsizetype k = 0; unchanged && k < labels.size(); ++k) unchanged = axis->endValue(labels[k]) == ends[k];
    if (unchanged) return;
    const QStringList present = axis->categoriesLabels();
    // From the last, so that no category's start moves meanwhile.
    for (auto label = present.crbegin(); label != present.crend(); ++label) axis->remove(*label);
    axis->setStartValue(start);
    for (qsizetype k = 0; k < labels.size(); ++k) axis->append(labels[k], ends[k]);
}

// Ticks at round values for the axis's present range.
void UpdateTicks(FittedAxis& fitted, FittedChart& chart) {
    QCategoryAxis* axis = fitted.axis;
    const double low = axis->min();
    const double high = axis->max();
    if (!(high > low) || !std::isfinite(high - low)) return;
    const AxisCoordinates coordinates = fitted.coordinates;
    const long double lowValue = coordinates.valueAt(low), highValue = coordinates.valueAt(high);
    const QFontMetrics metrics(axis->labelsFont());
    std::vector<Tick> ticks = FittingTicks(fitted, lowValue, highValue, chart.chart, metrics);
    if (chart.chart && axis->orientation() == Qt::Horizontal)
        KeepEndLabelsOnTheChart(ticks, lowValue, highValue, chart, metrics);
    SetTicks(axis, ticks, coordinates);
}

// An empty chart shows neither the labels nor the grid of its last points,
// nor the axis titles that name them.
void ShowNoRange(FittedAxis& fitted, FittedChart& chart) {
    QCategoryAxis* axis = fitted.axis;
    fitted.coordinates = AxisCoordinates{};
    fitted.labelExponent = 0;
    fitted.unitPower = 0;
    ShowTitle(fitted);
    axis->setTitleVisible(false);
    axis->setLabelsVisible(false);
    axis->setGridLineVisible(false);
    axis->setRange(0, 1);
    SetTicks(axis, {}, AxisCoordinates{});
    // Nor the room its last end labels took.
    if (chart.chart && chart.programMargins) chart.chart->setMargins(*chart.programMargins);
}

}  // namespace

QCategoryAxis* NewValueAxis() {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The ticks are chosen so that their labels fit whole.
    axis->setTruncateLabels(false);
    return axis;
}

std::pair<double, double> ShownRange(double low, double high) {
    if (low == high) {
        // A single value: open a small window around it.
        const double pad = low == 0 ? 1 : std::abs(low) * 0.01;
        low -= pad;
        high += pad;
    }
    const double narrowest = std::max(std::max(std::abs(low), std::abs(high)) * kNarrowestRelativeSpan, kSmallestSpan);
    if (!(high - low < narrowest)) return {low, high};
    const double centre = low / 2 + high / 2;
    double shownLow = centre - narrowest / 2;
    double shownHigh = centre + narrowest / 2;
    // Labels of positive values stay positive, of negative ones negative.
    if (low >= 0 && shownLow < 0) {
        shownHigh -= shownLow;
        shownLow = 0;
    } else if (high <= 0 && shownHigh > 0) {
        shownLow -= shownHigh;
        shownHigh = 0;
    }
    return {shownLow, shownHigh};
}

void ShowRange(FittedAxis& fitted, FittedChart& chart, double low, double high) {
    QCategoryAxis* axis = fitted.axis;
    std::tie(low, high) = ShownRange(low, high);
    if (!(high > low) || !std::isfinite(high - low)) return;
    // Zooming changes the range too: the ticks follow every change.
    fitted.ticksFollowRange = true;
    // The coordinates of the values; set before the range, whose change
    // draws the points again.
    fitted.unitPower = fitted.quantity.prefixed ? PrefixPower(low, high) : 0;
    const double unit = std::pow(10.0, fitted.unitPower);
    const int exponent = ExponentFor(low / unit, high / unit);
    const AxisCoordinates before = fitted.coordinates;
    const AxisCoordinates coordinates = CoordinatesFor(low, high, exponent);
    fitted.coordinates = coordinates;
    fitted.labelExponent = exponent;
    ShowTitle(fitted);
    const bool remapped = before.offset != coordinates.offset || before.scale != coordinates.scale;
    low = coordinates.of(low);
    high = coordinates.of(high);
    const bool sameRange = axis->min() == low && axis->max() == high;
    axis->setRange(low, high);
    if (axis->min() != low || axis->max() != high || (sameRange && remapped)) {
        // The axis takes ends within 1e-12 of the present ones (of 1, next
        // to zero) for unchanged and keeps them, and an unchanged range
        // draws nothing again: pass through a range far from both, on the
        // other side of zero.
        const double far = std::min(
            std::max({1.0, std::abs(low), std::abs(high), std::abs(axis->min()), std::abs(axis->max())}), 1e307);
        if (low >= 0)
            axis->setRange(-2 * far, -far);
        else
            axis->setRange(far, 2 * far);
        axis->setRange(low, high);
    }
    // rangeChanged is not emitted for an unchanged range, and the plot area
    // may have changed since: set the ticks once more, which costs a few text
    // measurements.
    UpdateTicks(fitted, chart);
    axis->setLabelsVisible(true);
    axis->setGridLineVisible(true);
    axis->setTitleVisible(!fitted.quantity.symbol.isEmpty());
}

void FitTicksToPlot(FittedAxis& axis, FittedChart& chart) {
    if (axis.axis->labelsVisible()) UpdateTicks(axis, chart);
}

void FollowRangeChange(FittedAxis& axis, FittedChart& chart) {
    if (axis.ticksFollowRange) UpdateTicks(axis, chart);
}

void ShowTitle(const FittedAxis& axis) {
    if (!axis.quantity.symbol.isEmpty()) axis.axis->setTitleText(AxisTitle(axis.quantity, axis.unitPower));
}

void FitAxis(FittedAxis& axis, FittedChart& chart, double low, double high) {
    if (low > high || !std::isfinite(high - low)) {
        ShowNoRange(axis, chart);
        return;
    }
    ShowRange(axis, chart, low, high);
}

}  // namespace qtshared
