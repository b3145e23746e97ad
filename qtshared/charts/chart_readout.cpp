#include "qtshared/charts/chart_readout.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsObject>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

#include "qtshared/charts/nearest_point.h"
#include "qtshared/charts/store_chart.h"

namespace qtshared {
namespace {

constexpr double kRingRadius = 4;
constexpr QPointF kBoxOffset{12, 16};  // from the cursor, where a tooltip would open
constexpr double kFlippedGap = 6;      // from the cursor, for a box left of or above it
constexpr double kTextMarginX = 4, kTextMarginY = 2;
constexpr double kAboveEverything = 2e6;  // over the plot, captions and bevels

}  // namespace

// The box with the text and the ring around the point, drawn in the chart's
// own coordinates in the colours and font of a tooltip.
class ReadoutItem final : public QGraphicsObject {
public:
    explicit ReadoutItem(QGraphicsItem* chart) : QGraphicsObject(chart) {
        setZValue(kAboveEverything);
        setAcceptedMouseButtons(Qt::NoButton);
        setAcceptHoverEvents(false);
        hide();
    }

    void place(const QString& text, QPointF point, bool ringShown, QPointF cursor, const QRectF& bounds) {
        prepareGeometryChange();
        text_ = text;
        point_ = point;
        ringShown_ = ringShown;
        const QSizeF textSize = QFontMetricsF(QToolTip::font())
                                    .boundingRect(QRectF(0, 0, 1e4, 1e4), Qt::AlignLeft | Qt::AlignTop, text)
                                    .size();
        const QSizeF size(std::ceil(textSize.width()) + 2 * kTextMarginX,
                          std::ceil(textSize.height()) + 2 * kTextMarginY);
        // Below and right of the cursor; on the other side where the chart ends.
        QPointF corner = cursor + kBoxOffset;
        if (corner.x() + size.width() > bounds.right()) corner.setX(cursor.x() - kFlippedGap - size.width());
        if (corner.y() + size.height() > bounds.bottom()) corner.setY(cursor.y() - kFlippedGap - size.height());
        corner.setX(std::max(corner.x(), bounds.left()));
        corner.setY(std::max(corner.y(), bounds.top()));
        box_ = QRectF(QPointF(std::round(corner.x()), std::round(corner.y())), size);
        show();
        update();
    }
    QString text() const { return text_; }

    QRectF boundingRect() const override {
        QRectF area = box_;
        if (ringShown_)
            area |=
                QRectF(point_, QSizeF()).adjusted(-kRingRadius - 1, -kRingRadius - 1, kRingRadius + 1, kRingRadius + 1);
        return area;
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QPalette palette = QToolTip::palette();
        painter->save();
        painter->setPen(QPen(palette.color(QPalette::ToolTipText), 1));
        if (ringShown_) {
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(point_, kRingRadius, kRingRadius);
        }
        painter->setBrush(palette.brush(QPalette::ToolTipBase));
        painter->drawRect(box_.adjusted(0, 0, -1, -1));
        painter->setFont(QToolTip::font());
        painter->drawText(box_.adjusted(kTextMarginX, kTextMarginY, -kTextMarginX, -kTextMarginY),
                          Qt::AlignLeft | Qt::AlignTop, text_);
        painter->restore();
    }

private:
    QString text_;
    QPointF point_;
    bool ringShown_ = false;
    QRectF box_;
};

QString ReadoutText(const StoreChart& chart, double frequency, double value) {
    AxisQuantity y = chart.quantity(Qt::Vertical);
    if (y.symbol.isEmpty())
        y = {chart.column() == PointColumn::Amplitude ? QStringLiteral("АЧХ")
             : chart.column() == PointColumn::Phase   ? QStringLiteral("ФЧХ")
                                                      : QStringLiteral("f"),
             QString(), false};
    return QuantityText(chart.quantity(Qt::Horizontal), chart.unitPower(Qt::Horizontal), frequency) +
           QStringLiteral(", ") + QuantityText(y, chart.unitPower(Qt::Vertical), value);
}

ChartReadout::ChartReadout(QChartView& view) : QObject(&view), view_(view), viewport_(view.viewport()) {
    // Moves without a button pressed reach the viewport only when tracked.
    view.viewport()->setMouseTracking(true);
    view.viewport()->installEventFilter(this);
}

ChartReadout* ChartReadout::attach(QChartView& view) {
    if (ChartReadout* present = of(view)) return present;
    return new ChartReadout(view);
}

ChartReadout* ChartReadout::of(const QChartView& view) {
    return view.findChild<ChartReadout*>(QString(), Qt::FindDirectChildrenOnly);
}

ReadoutItem* ChartReadout::itemOnChart() {
    QChart* chart = view_.chart();
    // A view given another chart draws the readout on that one.
    if (item_ && item_->parentItem() != chart) delete item_;
    if (!item_) item_ = new ReadoutItem(chart);
    return item_;
}

void ChartReadout::watchRedrawsOf(QLineSeries* series) {
    if (series == watched_) return;
    for (const auto& connection : watching_) disconnect(connection);
    watching_.clear();
    watched_ = series;
    // A new run, a cleared store or a zoom draws the series again: what the
    // readout names may be gone or elsewhere until the mouse moves.
    watching_.append(connect(series, &QXYSeries::pointsReplaced, this, &ChartReadout::hide));
    watching_.append(connect(series, &QXYSeries::pointsRemoved, this, &ChartReadout::hide));
}

void ChartReadout::showAt(QPoint viewportPoint) {
    QChart* chart = view_.chart();
    const StoreChart* binding = StoreChart::of(chart);
    const PointStore* store = binding ? binding->store() : nullptr;
    const QPointF cursor = chart->mapFromScene(view_.mapToScene(viewportPoint));
    const QRectF plot = chart->plotArea();
    // A point on the plot's edge is as easy to reach as one inside.
    const QRectF reach = plot.adjusted(-kRingRadius, -kRingRadius, kRingRadius, kRingRadius);
    if (!store || !reach.contains(cursor)) {
        hide();
        return;
    }
    watchRedrawsOf(binding->series());
    const PlotMapping mapping =
        MappingOf(*chart, *binding->series(), binding->coordinates(Qt::Horizontal), binding->coordinates(Qt::Vertical));
    const qsizetype row = NearestRow(*store, binding->column(), mapping, cursor);
    if (row < 0) {
        hide();
        return;
    }
    const double frequency = store->frequency(row);
    const double value = store->value(binding->column(), row);
    const QPointF point = mapping.position(frequency, value);
    store_ = store;
    row_ = row;
    text_ = ReadoutText(*binding, frequency, value);
    // A point beyond a zoomed plot is named but not ringed.
    itemOnChart()->place(text_, point, plot.adjusted(-0.5, -0.5, 0.5, 0.5).contains(point), cursor, chart->rect());
}

void ChartReadout::hide() {
    row_ = -1;
    store_ = nullptr;
    text_.clear();
    if (item_) item_->hide();
}

bool ChartReadout::eventFilter(QObject* watched, QEvent* event) {
    if (watched != viewport_) return false;
    switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint at = mouse->position().toPoint();
            if (mouse->buttons() == Qt::NoButton) {
                showAt(at);
            } else if (pressed_ && (at - pressedAt_).manhattanLength() > QApplication::startDragDistance()) {
                // A zoom rectangle is being dragged: nothing to read.
                pressed_ = false;
                hide();
            }
            break;
        }
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pressed_ = mouse->button() == Qt::LeftButton;
            pressedAt_ = mouse->position().toPoint();
            if (!pressed_) hide();  // the right button opens the chart's menu
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !pressed_) break;
            pressed_ = false;
            showAt(mouse->position().toPoint());
            if (row_ >= 0) emit pointClicked(store_, row_);
            break;
        }
        case QEvent::Leave:
        case QEvent::Hide:
            pressed_ = false;
            hide();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace qtshared
