#include "qtshared/charts/pixel_decimation.h"

#include <cmath>
#include <limits>
#include <span>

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

// The device pixel column a frequency falls in, by the chart's own mapping
// (x - min) * (width / (max - min)). It never decreases as x grows.
class ColumnOf {
public:
    explicit ColumnOf(const PixelColumns& grid) : grid_(grid), deltaX_(grid.width / (grid.xHigh - grid.xLow)) {}
    qint64 operator()(double x) const {
        return static_cast<qint64>(std::floor(((x - grid_.xLow) * deltaX_ + grid_.left) * grid_.scale));
    }

private:
    const PixelColumns& grid_;
    double deltaX_;
};

// Positions begin … end-1 one by one.
void ReducePositions(const PointStore& store, PointColumn y, qsizetype begin, qsizetype end, const ColumnOf& columnOf,
                     Output& out) {
    qint64 current = std::numeric_limits<qint64>::min();
    ColumnPoints column;
    for (qsizetype p = begin; p < end; ++p) {
        const qsizetype row = store.rowAt(p);
        const qint64 index = columnOf(store.frequency(row));
        if (index != current) {
            out.add(column);
            column = {};
            current = index;
        }
        column.take(p, store.value(y, row));
    }
    out.add(column);
}

// The same result for a store whose positions are its rows, column by column:
// each column's end is found by a search on the ascending frequencies, and
// only the values are read point by point, straight from their arrays. Ten
// million points take a fraction of the time.
void ReduceRows(const PointStore& store, PointColumn y, qsizetype begin, qsizetype end, const ColumnOf& columnOf,
                Output& out) {
    for (qsizetype first = begin; first < end;) {
        const qint64 index = columnOf(store.frequency(first));
        const auto inColumn = [&](qsizetype row) { return columnOf(store.frequency(row)) == index; };
        // Widening steps past rows of the column, then halving between the
        // last row in it and the first beyond it.
        qsizetype inside = first, beyond = end;
        for (qsizetype step = 1; inside + step < end; step *= 2) {
            if (!inColumn(inside + step)) {
                beyond = inside + step;
                break;
            }
            inside += step;
        }
        while (beyond - inside > 1) {
            const qsizetype middle = inside + (beyond - inside) / 2;
            (inColumn(middle) ? inside : beyond) = middle;
        }
        ColumnPoints column;
        for (qsizetype row = first; row < beyond;) {
            const std::span<const double> values = store.adjacentValues(y, row, beyond);
            for (const double value : values) column.take(row++, value);
        }
        out.add(column);
        first = beyond;
    }
}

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
        const ColumnOf columnOf(grid);
        if (store.inDeliveryOrder())
            ReduceRows(store, y, begin, end, columnOf, out);
        else
            ReducePositions(store, y, begin, end, columnOf, out);
    }
    if (end < count && !std::isnan(store.frequency(store.rowAt(end)))) out.add(end);
    return points;
}

}  // namespace qtshared
