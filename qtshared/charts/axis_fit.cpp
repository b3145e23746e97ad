#include "qtshared/charts/axis_fit.h"

#include <QChart>
#include <QFontMetrics>
#include <QLocale>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "common/decimal_separator.h"

namespace qtshared {
namespace {

// Qt Charts takes two axis ends closer than 1e-12 of their magnitude for one
// value and then keeps the labels it had, and its plot maps no point over a
// span of 1e-12 or less; ten times that keeps both working. Labels over such
// a span need 13 significant digits, well within what the chart's summed tick
// values keep exact. The narrowest span is relative only: a curve whose
// values differ by more fills the plot at any magnitude.
constexpr double kNarrowestRelativeSpan = 1e-11;
// The narrowest span of all, for values next to the smallest doubles: the
// coordinates' power of ten stops at 10^307 (a finite double), and this span
// times that is still wide enough for the chart.
constexpr double kSmallestSpan = 1e-316;

struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool empty() const { return low > high; }
};

// The smallest interval of 1, 2 or 5 times a power of ten that gives at most
// `ticks` intervals over the width.
double RoundTickInterval(double width, int ticks) {
    const double raw = width / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double norm = raw / magnitude * (1 - 1e-9);  // 5.000000001 counts as 5
    const double factor = norm <= 1 ? 1 : norm <= 2 ? 2 : norm <= 5 ? 5 : 10;
    return factor * magnitude;
}

int Decimals(double interval) { return std::max(0, static_cast<int>(-std::floor(std::log10(interval)))); }

// The power of ten an axis's coordinates leave out of its values.
int AxisExponent(const QAbstractAxis* axis) { return axis->property("valueExponent").toInt(); }

// Qt Charts draws no tick or label over a span below 1e-12 (of coordinates,
// whatever their magnitude), and long fixed-notation labels do not fit: an
// axis whose values are that small or large carries them as coordinates
// times a power of ten, which its labels name in exponent form.
int ExponentFor(double low, double high) {
    const double widest = std::max(std::abs(low), std::abs(high));
    if (high - low >= 1e-6 && widest < 1e12) return 0;
    // 10^-exponent stays a finite double.
    return std::clamp(static_cast<int>(std::floor(std::log10(widest))), -307, 307);
}

// The label format for ticks `interval` apart on an axis whose coordinates
// are its values times 10^-exponent: fixed notation with the digits the
// interval needs, followed by the memos' exponent ("2,5E-14") when the
// exponent is not 0.
QString LabelFormat(double interval, int exponent) {
    const QString fixed = QStringLiteral("%.%1f").arg(Decimals(interval));
    return exponent == 0 ? fixed : fixed + QStringLiteral("E%1").arg(exponent);
}

// The labels' number format: the memos' decimal separator, no group
// separators, plain digits and minus sign. Qt formats localized labels with a QLocale, so this is a locale
// whose decimal point is the separator.
QLocale LabelLocale() {
    const QString separator(QLatin1Char(common::DecimalSeparator()));
    static QString cachedFor;
    static QLocale cached = QLocale::c();
    if (separator != cachedFor) {
        cached = QLocale::c();
        if (cached.decimalPoint() != separator)
            for (const QLocale& candidate :
                 QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory))
                if (candidate.decimalPoint() == separator && candidate.zeroDigit() == QLatin1String("0") &&
                    candidate.negativeSign() == QLatin1String("-")) {
                    cached = candidate;
                    break;
                }
        cached.setNumberOptions(QLocale::OmitGroupSeparator);
        cachedFor = separator;
    }
    return cached;
}

// The text the chart writes for a coordinate in LabelFormat(interval, exponent).
QString LabelText(double value, double interval, int exponent) {
    const QString fixed = LabelLocale().toString(value, 'f', Decimals(interval));
    return exponent == 0 ? fixed : fixed + QStringLiteral("E%1").arg(exponent);
}

// How many labels fit along the axis without running into each other (the
// chart would otherwise cut them short with "...").
int TicksThatFit(const QValueAxis* axis, double low, double high, const QChart* chart) {
    constexpr int kMostTicks = 8;
    if (axis->orientation() == Qt::Vertical || !chart) return kMostTicks;
    const QRectF area = chart->plotArea();
    const double length = area.width() > 0 ? area.width() : 400;
    const QFontMetrics metrics(axis->labelsFont());
    // The width of a digit, not averageCharWidth(): the classic bitmap face
    // reports an average width of hundreds of pixels.
    const int gap = 2 * metrics.horizontalAdvance(QLatin1Char('0'));
    for (int ticks = kMostTicks; ticks > 1; --ticks) {
        const double interval = RoundTickInterval(high - low, ticks);
        const int exponent = AxisExponent(axis);
        int widest = 0;
        for (double end : {low, high})
            widest = std::max(widest, metrics.horizontalAdvance(LabelText(end, interval, exponent)));
        // The labels inside the range, at the multiples of the interval.
        const double labels = std::floor(high / interval) - std::ceil(low / interval) + 1;
        if (labels * (widest + gap) <= length) return ticks;
    }
    return 1;
}

// Ticks at round values for the axis's present range. The axis stays on fixed
// ticks while interval and anchor change, so that no layout ever sees a new
// range with an old interval (a small interval over a wide range would ask
// for hundreds of thousands of ticks).
void UpdateTicks(QValueAxis* axis, QChart* chart) {
    const double low = axis->min();
    const double high = axis->max();
    if (!(high > low) || !std::isfinite(high - low)) return;
    if (chart) {
        chart->setLocalizeNumbers(true);
        chart->setLocale(LabelLocale());
    }
    const double interval = RoundTickInterval(high - low, TicksThatFit(axis, low, high, chart));
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickInterval(interval);
    axis->setTickAnchor(std::ceil(low / interval) * interval);
    axis->setLabelFormat(LabelFormat(interval, AxisExponent(axis)));
    axis->setTickType(QValueAxis::TicksDynamic);
}

// Zooming changes the range too: the ticks follow every change.
void FollowRangeChanges(QValueAxis* axis, QChart* chart) {
    if (axis->property("ticksFollowRange").toBool()) return;
    axis->setProperty("ticksFollowRange", true);
    QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis, chart] { UpdateTicks(axis, chart); });
}

// An empty chart shows neither the labels nor the grid of its last points;
// the range of two ticks leaves no tick mark of theirs on the axis line.
void ShowNoRange(QValueAxis* axis) {
    axis->setProperty("valueExponent", 0);
    axis->setLabelsVisible(false);
    axis->setGridLineVisible(false);
    // Fixed ticks first: no layout may see the new range with the old interval.
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickCount(2);
    axis->setRange(0, 1);
    // The range change set round ticks again; only the two ends stay.
    axis->setTickType(QValueAxis::TicksFixed);
}

void FitAxis(QValueAxis* axis, const Range& range, QChart* chart) {
    if (range.empty() || !std::isfinite(range.high - range.low)) {
        ShowNoRange(axis);
        return;
    }
    ShowRange(axis, range.low, range.high, chart);
}

}  // namespace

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

void ShowRange(QValueAxis* axis, double low, double high, QChart* chart) {
    std::tie(low, high) = ShownRange(low, high);
    if (!(high > low) || !std::isfinite(high - low)) return;
    FollowRangeChanges(axis, chart);
    // The coordinates of the values; set before the range, whose change
    // draws the points again.
    const int exponent = ExponentFor(low, high);
    axis->setProperty("valueExponent", exponent);
    const double scale = AxisScale(axis);
    low *= scale;
    high *= scale;
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(low, high);
    if (axis->min() != low || axis->max() != high) {
        // The axis takes ends within 1e-12 of the present ones (of 1, next
        // to zero) for unchanged and keeps them: pass through a range far
        // from both, on the other side of zero.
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
    UpdateTicks(axis, chart);
    axis->setLabelsVisible(true);
    axis->setGridLineVisible(true);
}

double AxisScale(const QAbstractAxis* axis) {
    const int exponent = AxisExponent(axis);
    return exponent == 0 ? 1.0 : std::pow(10.0, -exponent);
}

void FitTicksToPlot(QValueAxis* axis, QChart* chart) {
    if (axis->labelsVisible()) UpdateTicks(axis, chart);
}

void FitAttachedAxes(QXYSeries* series, double xLow, double xHigh, double yLow, double yHigh) {
    for (QAbstractAxis* axis : series->attachedAxes())
        if (auto* valueAxis = qobject_cast<QValueAxis*>(axis))
            FitAxis(valueAxis, axis->orientation() == Qt::Horizontal ? Range{xLow, xHigh} : Range{yLow, yHigh},
                    series->chart());
}

}  // namespace qtshared
