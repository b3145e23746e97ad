#include "qtshared/charts/pixel_decimation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

#include "common/sweep_points.h"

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

    // take() for values at positions position, position + 1, …: the same
    // result, in a loop of two comparisons per value once the extremes are
    // numbers (a NaN never replaces a number).
    void takeAll(qsizetype position, std::span<const double> values) {
        std::size_t k = 0;
        for (; k < values.size() && (first < 0 || std::isnan(lowY) || std::isnan(highY)); ++k)
            take(position + static_cast<qsizetype>(k), values[k]);
        if (k == values.size()) return;
        double lo = lowY, hi = highY;
        std::size_t loAt = values.size(), hiAt = values.size();
        for (; k < values.size(); ++k) {
            const double y = values[k];
            if (y < lo) {
                lo = y;
                loAt = k;
            }
            if (y > hi) {
                hi = y;
                hiAt = k;
            }
        }
        if (loAt < values.size()) {
            low = position + static_cast<qsizetype>(loAt);
            lowY = lo;
        }
        if (hiAt < values.size()) {
            high = position + static_cast<qsizetype>(hiAt);
            highY = hi;
        }
        last = position + static_cast<qsizetype>(values.size()) - 1;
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

// The strip of device pixels a frequency falls in, by the chart's own
// mapping (x - min) * (width / (max - min)); it never decreases as x grows.
// A line w device pixels wide at device x colours the columns whose centres
// lie within w / 2 of x: from column ceil(x - w/2 - 1/2) to floor(x + w/2 -
// 1/2). Points between two places where either end changes colour the same
// columns, so their extremes stand for them all. A line one pixel wide gives
// the pixel columns themselves; a wider one (a scaled screen) strips that
// straddle them.
class ColumnOf {
public:
    explicit ColumnOf(const PixelColumns& grid)
        : grid_(grid),
          deltaX_(grid.width / (grid.xHigh - grid.xLow)),
          halfWidth_(std::max(grid.lineWidth, 1.0) / 2 - 0.5) {}
    qint64 operator()(double x) const {
        const double device = ((x - grid_.xLow) * deltaX_ + grid_.left) * grid_.scale;
        return static_cast<qint64>(std::floor(device + halfWidth_)) +
               static_cast<qint64>(std::floor(device - halfWidth_));
    }

private:
    const PixelColumns& grid_;
    double deltaX_;
    double halfWidth_;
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

// The first row from `first` on (before `end`) that lies beyond the pixel
// column of row `first`, on ascending frequencies: widening steps past rows
// of the column, then halving between the last row in it and the first
// beyond it.
qsizetype ColumnEnd(const PointStore& store, const ColumnOf& columnOf, qsizetype first, qsizetype end) {
    const qint64 index = columnOf(store.frequency(first));
    const auto inColumn = [&](qsizetype row) { return columnOf(store.frequency(row)) == index; };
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
    return beyond;
}

// The same result for a store whose positions are its rows, column by column:
// each column's end is found by a search on the ascending frequencies, and
// only the values are read point by point, straight from their arrays. Ten
// million points take a fraction of the time. Each column goes to `take`.
template <class Take>
void ReduceRows(const PointStore& store, PointColumn y, qsizetype begin, qsizetype end, const ColumnOf& columnOf,
                Take&& take) {
    for (qsizetype first = begin; first < end;) {
        const qsizetype beyond = ColumnEnd(store, columnOf, first, end);
        ColumnPoints column;
        for (qsizetype row = first; row < beyond;) {
            const std::span<const double> values = store.adjacentValues(y, row, beyond);
            column.takeAll(row, values);
            row += static_cast<qsizetype>(values.size());
        }
        take(column);
        first = beyond;
    }
}

// Rows from which the reduction is shared out among the sweep's threads.
constexpr qsizetype kRowsForThreads = qsizetype{1} << 20;

// ReduceRows on `parts` threads (this one included), each taking a run of
// whole pixel columns: the columns come out as one thread gives them.
void ReduceRowsOnThreads(const PointStore& store, PointColumn y, qsizetype begin, qsizetype end,
                         const ColumnOf& columnOf, Output& out, int parts) {
    std::vector<qsizetype> cuts{begin};
    for (int k = 1; k < parts; ++k) {
        const qsizetype at = begin + (end - begin) / parts * k;
        if (at <= cuts.back()) continue;
        const qsizetype cut = ColumnEnd(store, columnOf, at - 1, end);
        if (cut > cuts.back() && cut < end) cuts.push_back(cut);
    }
    cuts.push_back(end);
    std::vector<std::vector<ColumnPoints>> columns(cuts.size() - 1);
    const auto reduce = [&](std::size_t part) {
        ReduceRows(store, y, cuts[part], cuts[part + 1], columnOf,
                   [&](const ColumnPoints& column) { columns[part].push_back(column); });
    };
    std::vector<std::thread> threads;
    std::size_t onThreads = 1;
    try {
        for (; onThreads < columns.size(); ++onThreads) threads.emplace_back(reduce, onThreads);
    } catch (const std::system_error&) {
        // Fewer threads: this one reduces the rest.
    }
    reduce(0);
    for (std::size_t part = onThreads; part < columns.size(); ++part) reduce(part);
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<ColumnPoints>& part : columns)
        for (const ColumnPoints& column : part) out.add(column);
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
        points.reserve(static_cast<qsizetype>(8 * std::ceil(grid.width * grid.scale)) + 8);
        const ColumnOf columnOf(grid);
        const int parts = std::min(common::SweepJobs(), static_cast<int>((end - begin) / (kRowsForThreads / 2)));
        if (store.inDeliveryOrder() && end - begin >= kRowsForThreads && parts > 1)
            ReduceRowsOnThreads(store, y, begin, end, columnOf, out, parts);
        else if (store.inDeliveryOrder())
            ReduceRows(store, y, begin, end, columnOf, [&](const ColumnPoints& column) { out.add(column); });
        else
            ReducePositions(store, y, begin, end, columnOf, out);
    }
    if (end < count && !std::isnan(store.frequency(store.rowAt(end)))) out.add(end);
    return points;
}

}  // namespace qtshared
