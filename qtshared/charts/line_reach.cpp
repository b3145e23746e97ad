#include "qtshared/charts/line_reach.h"

#include <algorithm>
#include <cmath>

namespace qtshared {
namespace {

// The box's edges in the order a walk around it meets them.
enum class Edge { Bottom, Right, Top, Left, None };

struct Exact {
    long double x, y;
};

// Where the pen is on a segment cut to the box: the share t of the way from
// its start, and the edge it crosses there (None for a point of the line).
struct Crossing {
    long double t = 0;
    Edge edge = Edge::None;
};

// Cuts the segment a-b to the box (Liang-Barsky): where it enters and where
// it leaves; false when it misses the box.
bool CutSegment(const Exact& a, const Exact& b, const CoordinateBox& box, Crossing& enter, Crossing& leave) {
    const long double dx = b.x - a.x;
    const long double dy = b.y - a.y;
    enter = {0, Edge::None};
    leave = {1, Edge::None};
    // The segment keeps p * t <= q for the edge.
    const auto keep = [&](long double p, long double q, Edge edge) {
        if (p == 0) return q >= 0;
        const long double t = q / p;
        if (p < 0 && t > enter.t) enter = {t, edge};
        if (p > 0 && t < leave.t) leave = {t, edge};
        return enter.t <= leave.t;
    };
    return keep(-dx, a.x - box.xLow, Edge::Left) && keep(dx, box.xHigh - a.x, Edge::Right) &&
           keep(-dy, a.y - box.yLow, Edge::Bottom) && keep(dy, box.yHigh - a.y, Edge::Top);
}

// The corner a walk around the box passes from `edge` to the next one.
Exact CornerAfter(Edge edge, const CoordinateBox& box) {
    switch (edge) {
        case Edge::Bottom:
            return {box.xHigh, box.yLow};
        case Edge::Right:
            return {box.xHigh, box.yHigh};
        case Edge::Top:
            return {box.xLow, box.yHigh};
        default:
            return {box.xLow, box.yLow};
    }
}

QPointF Rounded(const Exact& p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

class Cutter {
public:
    Cutter(const QList<QPointF>& values, const AxisCoordinates& x, const AxisCoordinates& y, const CoordinateBox& box,
           QList<QPointF>& out)
        : values_(values), x_(x), y_(y), box_(box), out_(out) {}

    // The stretch of finite points [begin, end).
    void cut(qsizetype begin, qsizetype end) {
        if (end - begin == 1) {
            const Exact p = exact(begin);
            if (p.x >= box_.xLow && p.x <= box_.xHigh && p.y >= box_.yLow && p.y <= box_.yHigh)
                out_.append(drawn(begin));
            return;
        }
        bool started = false;
        bool inside = false;  // the pen is at the last point drawn, in the box
        Edge leftBy = Edge::None;
        for (qsizetype k = begin + 1; k < end; ++k) {
            const Exact a = exact(k - 1), b = exact(k);
            Crossing enter, leave;
            if (!CutSegment(a, b, box_, enter, leave)) {
                inside = false;
                continue;
            }
            if (!started || !inside || enter.t > 0) {
                if (started && !inside) walkAlongEdge(leftBy, enter.edge);
                out_.append(enter.t == 0 ? drawn(k - 1) : crossingAt(a, b, enter));
                started = true;
            }
            out_.append(leave.t == 1 ? drawn(k) : crossingAt(a, b, leave));
            inside = leave.t == 1;
            leftBy = leave.edge;
        }
    }

private:
    Exact exact(qsizetype k) const {
        const QPointF& v = values_[k];
        return {(static_cast<long double>(v.x()) - x_.offset) * x_.scale,
                (static_cast<long double>(v.y()) - y_.offset) * y_.scale};
    }
    // A point of the line: its coordinates as every point gets them.
    QPointF drawn(qsizetype k) const { return {x_.of(values_[k].x()), y_.of(values_[k].y())}; }

    // The point where segment a-b crosses an edge, on that edge.
    QPointF crossingAt(const Exact& a, const Exact& b, const Crossing& crossing) const {
        Exact p{a.x + crossing.t * (b.x - a.x), a.y + crossing.t * (b.y - a.y)};
        p.x = std::clamp(p.x, box_.xLow, box_.xHigh);
        p.y = std::clamp(p.y, box_.yLow, box_.yHigh);
        if (crossing.edge == Edge::Left) p.x = box_.xLow;
        if (crossing.edge == Edge::Right) p.x = box_.xHigh;
        if (crossing.edge == Edge::Bottom) p.y = box_.yLow;
        if (crossing.edge == Edge::Top) p.y = box_.yHigh;
        return Rounded(p);
    }

    // From a point on edge `from` to one on edge `to`, the shorter way round
    // the box: the corners between them. Along the box's edge the line stays
    // a thousand plots away from the plot.
    void walkAlongEdge(Edge from, Edge to) {
        if (from == Edge::None || to == Edge::None || from == to) return;
        const int forward = (static_cast<int>(to) - static_cast<int>(from) + 4) % 4;
        if (forward <= 2) {
            for (int e = static_cast<int>(from); e != static_cast<int>(to); e = (e + 1) % 4)
                out_.append(Rounded(CornerAfter(static_cast<Edge>(e), box_)));
        } else {
            for (int e = static_cast<int>(from); e != static_cast<int>(to); e = (e + 3) % 4)
                out_.append(Rounded(CornerAfter(static_cast<Edge>((e + 3) % 4), box_)));
        }
    }

    const QList<QPointF>& values_;
    const AxisCoordinates& x_;
    const AxisCoordinates& y_;
    const CoordinateBox& box_;
    QList<QPointF>& out_;
};

bool IsFinite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

}  // namespace

CoordinateBox ReachAround(long double xLow, long double xHigh, long double yLow, long double yHigh) {
    const long double width = xHigh - xLow;
    const long double height = yHigh - yLow;
    return {xLow - kReachPlots * width, xHigh + kReachPlots * width, yLow - kReachPlots * height,
            yHigh + kReachPlots * height};
}

QList<QPointF> DrawnWithinReach(const QList<QPointF>& values, const AxisCoordinates& x, const AxisCoordinates& y,
                                const CoordinateBox& box) {
    QList<QPointF> out;
    out.reserve(values.size());
    Cutter cutter(values, x, y, box, out);
    for (qsizetype begin = 0; begin < values.size();) {
        if (!IsFinite(values[begin])) {
            out.append(QPointF(x.of(values[begin].x()), y.of(values[begin].y())));
            ++begin;
            continue;
        }
        qsizetype end = begin + 1;
        while (end < values.size() && IsFinite(values[end])) ++end;
        cutter.cut(begin, end);
        begin = end;
    }
    return out;
}

}  // namespace qtshared
