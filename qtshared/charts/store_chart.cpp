#include "qtshared/charts/store_chart.h"

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineSeries>

#include "qtshared/charts/isolated_points.h"
#include "qtshared/charts/line_reach.h"
#include "qtshared/charts/pixel_decimation.h"

namespace qtshared {
namespace {

QCategoryAxis* AttachedAxis(QLineSeries* series, Qt::Orientation orientation) {
    for (QAbstractAxis* attached : series->attachedAxes())
        if (attached->orientation() == orientation)
            if (auto* value = qobject_cast<QCategoryAxis*>(attached)) return value;
    return nullptr;
}

}  // namespace

StoreChart::StoreChart(QLineSeries* series, PointColumn y) : QObject(series->chart()), series_(series), y_(y) {
    QChart* chart = series->chart();
    chart_.chart = chart;
    xAxis_.axis = AttachedAxis(series, Qt::Horizontal);
    yAxis_.axis = AttachedAxis(series, Qt::Vertical);
    // Titles in the labels' font unless the program sets another.
    for (const FittedAxis* fittedAxis : {&xAxis_, &yAxis_})
        if (fittedAxis->axis) fittedAxis->axis->setTitleFont(fittedAxis->axis->labelsFont());
    setQuantity(Qt::Horizontal, FrequencyQuantity());
    // A zoom along y alone may change how its values map to coordinates:
    // a change of either range draws the points again, and the ticks follow.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
        if (QCategoryAxis* valueAxis = fitted(orientation).axis)
            connect(valueAxis, &QValueAxis::rangeChanged, this, [this, orientation] {
                if (!fitting_) redraw();
                FollowRangeChange(fitted(orientation), chart_);
            });
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        if (fitting_ || area == drawnArea_) return;
        // The ticks were chosen for the plot area of their time; a chart
        // fitted while its tab was hidden gets its real size only when shown.
        fitTicksToPlot();
        redraw();
    });
    fitToStore();
}

StoreChart* StoreChart::of(const QChart* chart) {
    return chart ? chart->findChild<StoreChart*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void StoreChart::setStore(const PointStore* store) {
    for (const auto& connection : storeConnections_) disconnect(connection);
    storeConnections_.clear();
    store_ = store;
    if (store) {
        storeConnections_.append(connect(store, &PointStore::rowsAppended, this, &StoreChart::fitToStore));
        storeConnections_.append(connect(store, &PointStore::cleared, this, &StoreChart::fitToStore));
    }
    fitToStore();
}

void StoreChart::showRange(Qt::Orientation orientation, double low, double high) {
    if (fitted(orientation).axis) ShowRange(fitted(orientation), chart_, low, high);
}

AxisCoordinates StoreChart::coordinates(Qt::Orientation orientation) const { return fitted(orientation).coordinates; }

void StoreChart::setQuantity(Qt::Orientation orientation, const AxisQuantity& quantity) {
    FittedAxis& axis = fitted(orientation);
    axis.quantity = quantity;
    if (!axis.axis) return;
    if (quantity.symbol.isEmpty()) axis.axis->setTitleText(QString());
    ShowTitle(axis);
}

void StoreChart::fitToStore() {
    ValueSpan x, y;
    if (store_) {
        x = store_->span(PointColumn::Frequency);
        y = store_->span(y_);
    }
    fitting_ = true;
    if (xAxis_.axis) FitAxis(xAxis_, chart_, x.low, x.high);
    if (yAxis_.axis) FitAxis(yAxis_, chart_, y.low, y.high);
    fitting_ = false;
    // New axis labels change the plot area, and the plot area how many
    // labels fit: settle both now, so that the points are reduced once, for
    // the area they will be drawn in.
    fitTicksToPlot();
    redraw();
}

void StoreChart::fitTicksToPlot() {
    QChart* chart = series_->chart();
    if (!chart || !chart->layout()) return;
    fitting_ = true;
    // The ticks follow the plot area of the moment, whatever came before:
    // a fitted chart looks the same whether it was on screen or not. A few
    // rounds reach an area whose ticks leave it as it is.
    chart->layout()->activate();
    for (int round = 0; round < 4; ++round) {
        const QRectF area = chart->plotArea();
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
            if (fitted(orientation).axis) FitTicksToPlot(fitted(orientation), chart_);
        chart->layout()->activate();
        if (chart->plotArea() == area) break;
    }
    fitting_ = false;
}

double StoreChart::deviceScale() const {
    const QGraphicsScene* scene = series_->chart() ? series_->chart()->scene() : nullptr;
    if (scene && !scene->views().isEmpty()) return scene->views().first()->devicePixelRatioF();
    return 1;
}

void StoreChart::redraw() {
    QChart* chart = series_->chart();
    const QCategoryAxis* x = xAxis_.axis;
    if (!store_ || store_->orderedSize() == 0 || !chart || !x) {
        drawnArea_ = chart ? chart->plotArea() : QRectF();
        if (series_->count() > 0) series_->clear();
        MarkIsolatedPoints(*series_);
        return;
    }
    drawnArea_ = chart->plotArea();
    // A chart not laid out yet has no plot area: reduce for a typical width,
    // to be redone when it gets its own.
    const bool laidOut = drawnArea_.width() >= 1;
    const AxisCoordinates xCoordinates = xAxis_.coordinates;
    const AxisCoordinates yCoordinates = yAxis_.coordinates;
    const double scale = laidOut ? deviceScale() : 1.0;
    // The pen is as wide as its width in pixels at the screen's scale: on a
    // scaled screen the line covers more than one device pixel column.
    const PixelColumns grid{static_cast<double>(xCoordinates.valueAt(x->min())),
                            static_cast<double>(xCoordinates.valueAt(x->max())),
                            laidOut ? drawnArea_.left() : 0.0,
                            laidOut ? drawnArea_.width() : 1024.0,
                            scale,
                            series_->pen().widthF() * scale};
    QList<QPointF> points = DecimateToPixelColumns(*store_, y_, grid);
    // Values to the axes' coordinates; the line runs on to the plot's edges,
    // but never further than a box around the plot that Qt draws exactly.
    if (const QCategoryAxis* y = yAxis_.axis)
        points =
            DrawnWithinReach(points, xCoordinates, yCoordinates, ReachAround(x->min(), x->max(), y->min(), y->max()));
    else
        for (QPointF& point : points) point = QPointF(xCoordinates.of(point.x()), yCoordinates.of(point.y()));
    series_->replace(points);
    // A point that no line joins to another shows as a mark.
    MarkIsolatedPoints(*series_);
}

QList<QPointF> StoreChart::storedPoints() const {
    QList<QPointF> points;
    if (!store_) return points;
    points.reserve(store_->orderedSize());
    for (qsizetype p = 0; p < store_->orderedSize(); ++p) {
        const qsizetype row = store_->rowAt(p);
        points.append(QPointF(store_->frequency(row), store_->value(y_, row)));
    }
    return points;
}

void FitChartToStore(QChart* chart) {
    if (StoreChart* binding = StoreChart::of(chart)) binding->fitToStore();
}

}  // namespace qtshared
