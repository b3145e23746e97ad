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
int TicksThatFit(const QValueAxis* axis, const Range& range, QChart* chart) {
    constexpr int kMostTicks = 8;
    if (axis->orientation() == Qt::Vertical || !chart) return kMostTicks;
    QRectF area = chart->plotArea();
    const double length = area.width() > 0 ? area.width() : 400;
    const QFontMetrics metrics(axis->labelsFont());
    for (int ticks = kMostTicks; ticks > 1; --ticks) {
        const double interval = RoundTickInterval(range.high - range.low, ticks);
        const QString format = QStringLiteral("%.%1f").arg(Decimals(interval));
        const int widest = std::max(metrics.horizontalAdvance(QString::asprintf(qPrintable(format), range.low)),
                                    metrics.horizontalAdvance(QString::asprintf(qPrintable(format), range.high)));
        const double labels = std::floor((range.high - range.low) / interval) + 1;
        if (labels * (widest + metrics.averageCharWidth() * 2) <= length) return ticks;
    }
    return 1;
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
    const double interval = RoundTickInterval(range.high - range.low, TicksThatFit(axis, range, chart));
    const int decimals = Decimals(interval);
    axis->setRange(range.low, range.high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickInterval(interval);
    axis->setTickAnchor(std::ceil(range.low / interval) * interval);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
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

}  // namespace qtshared
