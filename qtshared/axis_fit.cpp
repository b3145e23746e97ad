#include "qtshared/axis_fit.h"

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
// span of 1e-12 or less. A thousand times the first keeps the line drawn
// within a fraction of a pixel of where the labels put it (the plot, too,
// ignores changes of its ends below 1e-12 of their magnitude).
constexpr double kNarrowestRelativeSpan = 1e-9;
constexpr double kNarrowestSpan = 1e-10;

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
        const QString format = QStringLiteral("%.%1f").arg(Decimals(interval));
        const int widest = std::max(metrics.horizontalAdvance(QString::asprintf(qPrintable(format), low)),
                                    metrics.horizontalAdvance(QString::asprintf(qPrintable(format), high)));
        const double labels = std::floor((high - low) / interval) + 1;
        if (labels * (widest + gap) <= length) return ticks;
    }
    return 1;
}

// The labels' number format: the memos' decimal separator, no group
// separators, plain digits and minus sign. Qt formats localized labels with a
// QLocale, so this is a locale whose decimal point is the separator.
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
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(Decimals(interval)));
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
    const double narrowest = std::max(std::max(std::abs(low), std::abs(high)) * kNarrowestRelativeSpan, kNarrowestSpan);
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
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(low, high);
    // rangeChanged is not emitted for an unchanged range, and the plot area
    // may have changed since: set the ticks once more, which costs a few text
    // measurements.
    UpdateTicks(axis, chart);
    axis->setLabelsVisible(true);
    axis->setGridLineVisible(true);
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
