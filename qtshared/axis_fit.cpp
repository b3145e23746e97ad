#include "axis_fit.h"

#include <QChart>
#include <QFontMetrics>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qtshared {
namespace {

struct Range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool empty() const { return low > high; }
};

QList<QXYSeries*> SeriesOnAxis(QXYSeries* series, QAbstractAxis* axis) {
    if (!series->chart()) return {series};
    QList<QXYSeries*> result;
    for (QAbstractSeries* candidate : series->chart()->series())
        if (auto* xy = qobject_cast<QXYSeries*>(candidate); xy && xy->attachedAxes().contains(axis)) result.append(xy);
    return result;
}

void Extend(Range& range, const QList<QPointF>& points, Qt::Orientation orientation) {
    for (const QPointF& point : points) {
        const double v = orientation == Qt::Horizontal ? point.x() : point.y();
        if (!std::isfinite(v)) continue;
        range.low = std::min(range.low, v);
        range.high = std::max(range.high, v);
    }
}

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

// Ticks at round values for the axis's present range. The axis stays on fixed
// ticks while interval and anchor change, so that no layout ever sees a new
// range with an old interval (a small interval over a wide range would ask
// for hundreds of thousands of ticks).
void UpdateTicks(QValueAxis* axis, const QChart* chart) {
    const double low = axis->min();
    const double high = axis->max();
    if (!(high > low) || !std::isfinite(high - low)) return;
    const double interval = RoundTickInterval(high - low, TicksThatFit(axis, low, high, chart));
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setTickInterval(interval);
    axis->setTickAnchor(std::ceil(low / interval) * interval);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(Decimals(interval)));
    axis->setTickType(QValueAxis::TicksDynamic);
}

void FitAxis(QValueAxis* axis, Range range, QChart* chart) {
    if (range.empty()) {
        axis->setLabelsVisible(false);
        return;
    }
    if (range.low == range.high) {
        // A single value: open a small window around it.
        const double pad = range.low == 0 ? 1 : std::abs(range.low) * 0.01;
        range.low -= pad;
        range.high += pad;
    }
    if (!std::isfinite(range.high - range.low)) {
        axis->setLabelsVisible(false);
        return;
    }
    // Zooming changes the range too: the ticks follow every change.
    if (!axis->property("ticksFollowRange").toBool()) {
        axis->setProperty("ticksFollowRange", true);
        QObject::connect(axis, &QValueAxis::rangeChanged, axis, [axis, chart] { UpdateTicks(axis, chart); });
    }
    axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(range.low, range.high);
    // rangeChanged is not emitted for a range Qt takes as unchanged (it
    // compares fuzzily), and the plot area may have changed since: set the
    // ticks once more, which costs a few text measurements.
    UpdateTicks(axis, chart);
    axis->setLabelsVisible(true);
}

}  // namespace

void FitAttachedAxes(QXYSeries* series) { FitAttachedAxes(series, series->points()); }

void FitAttachedAxes(QXYSeries* series, const QList<QPointF>& points) {
    for (QAbstractAxis* axis : series->attachedAxes()) {
        auto* valueAxis = qobject_cast<QValueAxis*>(axis);
        if (!valueAxis) continue;
        Range range;
        Extend(range, points, axis->orientation());
        for (QXYSeries* other : SeriesOnAxis(series, axis))
            if (other != series) Extend(range, other->points(), axis->orientation());
        FitAxis(valueAxis, range, series->chart());
    }
}

void FitAttachedAxes(QXYSeries* series, double xLow, double xHigh, double yLow, double yHigh) {
    for (QAbstractAxis* axis : series->attachedAxes())
        if (auto* valueAxis = qobject_cast<QValueAxis*>(axis))
            FitAxis(valueAxis,
                    axis->orientation() == Qt::Horizontal ? Range{xLow, xHigh} : Range{yLow, yHigh},
                    series->chart());
}

}  // namespace qtshared
