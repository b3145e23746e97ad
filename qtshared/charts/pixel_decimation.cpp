#include "qtshared/charts/pixel_decimation.h"

#include <cmath>
#include <limits>

namespace qtshared {
namespace {

// The points of one pixel column seen so far, by position in the view.
struct ColumnPoints {
    qsizetype first = -1, low = -1, high = -1, last = -1;
    double lowY = 0, highY = 0;

    void take(qsizetype position, double y) {
        if (first < 0) {
            first = low = high = last = position;
            lowY = highY = y;
            return;
        }
        last = position;
        if (y < lowY || std::isnan(lowY)) {
            low = position;
            lowY = y;
        }
        if (y > highY || std::isnan(highY)) {
            high = position;
            highY = y;
        }
    }
};

class Output {
public:
    Output(const PointStore& store, PointColumn y, QList<QPointF>& points) : store_(store), y_(y), points_(points) {}

    void add(qsizetype position) {
        if (position == lastAdded_) return;
        lastAdded_ = position;
        const qsizetype row = store_.rowAt(position);
        points_.append(QPointF(store_.frequency(row), store_.value(y_, row)));
    }

    // first, then the extremes in the order they come, then last.
    void add(const ColumnPoints& column) {
        if (column.first < 0) return;
        add(column.first);
        const qsizetype a = std::min(column.low, column.high);
        const qsizetype b = std::max(column.low, column.high);
        add(a);
        add(b);
        add(column.last);
    }

private:
    const PointStore& store_;
    PointColumn y_;
    QList<QPointF>& points_;
    qsizetype lastAdded_ = -1;
};

}  // namespace

QList<QPointF> DecimateToPixelColumns(const PointStore& store, PointColumn y, const PixelColumns& grid) {
    QList<QPointF> points;
    const qsizetype count = store.orderedSize();
    if (count == 0) return points;
    qsizetype begin = store.firstPositionNotBelow(grid.xLow);
    qsizetype end = store.firstPositionAbove(grid.xHigh);
    Output out(store, y, points);
    const double span = grid.xHigh - grid.xLow;
    const bool measurable = span > 0 && std::isfinite(span) && grid.width > 0 && grid.scale > 0;

    if (begin > 0) out.add(begin - 1);
    if (!measurable) {
        for (qsizetype p = begin; p < end; ++p) out.add(p);
    } else {
        points.reserve(static_cast<qsizetype>(4 * std::ceil(grid.width * grid.scale)) + 8);
        // The same mapping as the chart's: (x - min) * (width / (max - min)).
        const double deltaX = grid.width / span;
        qint64 current = std::numeric_limits<qint64>::min();
        ColumnPoints column;
        for (qsizetype p = begin; p < end; ++p) {
            const qsizetype row = store.rowAt(p);
            const double px = ((store.frequency(row) - grid.xLow) * deltaX + grid.left) * grid.scale;
            const auto index = static_cast<qint64>(std::floor(px));
            if (index != current) {
                out.add(column);
                column = {};
                current = index;
            }
            column.take(p, store.value(y, row));
        }
        out.add(column);
    }
    if (end < count && !std::isnan(store.frequency(store.rowAt(end)))) out.add(end);
    return points;
}

}  // namespace qtshared
