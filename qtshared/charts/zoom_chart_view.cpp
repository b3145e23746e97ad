/*
 * Turns mouse drags on the chart view into zooms through the chart's StoreChart binding. A left
 * press starts a rubber band and moves stretch it. On release, a forward drag maps the rectangle
 * to chart coordinates, where zoomInto turns its share of the plot into a value range per axis,
 * and a backward drag calls showFittedView. The dragging_ flag ties the three mouse events
 * together, and events outside a drag go to QChartView.
 */
#include "qtshared/charts/zoom_chart_view.h"

#include <QMouseEvent>
#include <QRubberBand>
#include <QXYSeries>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "qtshared/charts/store_chart.h"

namespace qtshared {
namespace {

// A shorter drag is taken for a click and changes nothing.
constexpr int kMinimumDragPixels = 16;

}  // namespace

ZoomChartView::ZoomChartView(QWidget* parent) : QChartView(parent) {
    // The view's own rubber band zooms in both directions and zooms out by
    // two on a right click; the drags are handled here instead.
    setRubberBand(QChartView::NoRubberBand);
    setFocusPolicy(Qt::NoFocus);
}

void ZoomChartView::setZoomEnabled(bool enabled) {
    zoomEnabled_ = enabled;
    if (!enabled && band_) band_->hide();
    // Resetting dragging_ sends a later move or release of an interrupted drag to QChartView
    // instead of zooming.
    dragging_ = false;
}

void ZoomChartView::setFitView(std::function<void()> fit) { fitView_ = std::move(fit); }

void ZoomChartView::showFittedView() {
    if (fitView_) {
        fitView_();
        return;
    }
    // A chart draws only some of its store's points: fit it to all of them.
    FitChartToStore(chart());
}

void ZoomChartView::zoomInto(const QRectF& area) {
    const QRectF plot = chart()->plotArea();
    // Clipping to the plot drops the parts of the drag over axes and labels; a drag wholly outside
    // the plot gives an empty rectangle and no zoom.
    const QRectF part = area.normalized() & plot;
    const QList<QAbstractSeries*> series = chart()->series();
    const bool anyPoints = std::any_of(series.cbegin(), series.cend(), [](QAbstractSeries* s) {
        const auto* xy = qobject_cast<const QXYSeries*>(s);
        return xy && xy->count() > 0;
    });
    StoreChart* binding = StoreChart::of(chart());
    // An empty chart has no values to zoom into.
    if (part.isEmpty() || !anyPoints || !binding) return;
    for (QAbstractAxis* abstractAxis : chart()->axes()) {
        auto* axis = qobject_cast<QCategoryAxis*>(abstractAxis);
        if (!axis) continue;
        // The share of the plot, from its low end, at which each edge stands.
        double from, to;
        if (axis->orientation() == Qt::Horizontal) {
            from = (part.left() - plot.left()) / plot.width();
            to = (part.right() - plot.left()) / plot.width();
        } else {
            // Chart y grows downward, so the share is measured up from the plot's bottom: bottom
            // 400, height 300 and part bottom 340 give from = 0.2.
            from = (plot.bottom() - part.bottom()) / plot.height();
            to = (plot.bottom() - part.top()) / plot.height();
        }
        // On a reversed axis the shares count from the other end: from 0.2 and to 0.5 become 0.5
        // and 0.8.
        if (axis->isReverse()) std::tie(from, to) = std::pair(1 - to, 1 - from);
        const double span = axis->max() - axis->min();
        const AxisCoordinates coordinates = binding->coordinates(axis->orientation());
        // min and max are axis coordinates; valueAt turns the interpolated coordinates back into
        // values, which showRange takes.
        binding->showRange(axis->orientation(), static_cast<double>(coordinates.valueAt(axis->min() + span * from)),
                           static_cast<double>(coordinates.valueAt(axis->min() + span * to)));
    }
}

void ZoomChartView::mousePressEvent(QMouseEvent* event) {
    // The right button is swallowed at press and release, so it never reaches QChartView.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (!zoomEnabled_ || event->button() != Qt::LeftButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    origin_ = event->position().toPoint();
    dragging_ = true;
    if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    band_->setGeometry(QRect(origin_, QSize()));
    band_->show();
    event->accept();
}

void ZoomChartView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    band_->setGeometry(QRect(origin_, event->position().toPoint()).normalized());
    event->accept();
}

void ZoomChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    band_->hide();
    event->accept();
    const QPoint end = event->position().toPoint();
    const int dx = end.x() - origin_.x();
    const int dy = end.y() - origin_.y();
    if (std::max(std::abs(dx), std::abs(dy)) < kMinimumDragPixels) return;
    // Any backward part fits the view, so dx 40 with dy -20 restores it; a forward drag under 16
    // pixels along one side, such as dx 100 with dy 10, changes nothing.
    if (dx < 0 || dy < 0) {
        showFittedView();
    } else if (dx >= kMinimumDragPixels && dy >= kMinimumDragPixels) {
        // View coordinates go through the scene into the chart's own coordinates, which zoomInto
        // expects.
        const QRectF scene = mapToScene(QRect(origin_, end)).boundingRect();
        zoomInto(chart()->mapFromScene(scene).boundingRect());
    }
}

}  // namespace qtshared
