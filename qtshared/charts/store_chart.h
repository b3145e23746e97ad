#pragma once
// A line chart that draws a column of a point store against frequency. The
// series holds only what the pixels can show (DecimateToPixelColumns for the
// visible x range); it is drawn again when the x axis changes (zoom), when
// the plot area changes (resize, new axis labels) and when the store changes.
// The axes are fitted to the store's full range, which the store keeps.
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QRectF>

#include "qtshared/charts/axis_fit.h"
#include "qtshared/store/point_store.h"

class QChart;
class QLineSeries;
class QCategoryAxis;

namespace qtshared {

class StoreChart : public QObject {
    Q_OBJECT
public:
    // Binds the series, which must already be in its chart with a value axis
    // along x and one along y attached. The binding belongs to the chart,
    // keeps what fitting its axes needs, and starts without a store (no
    // point; axis labels hidden).
    StoreChart(QLineSeries* series, PointColumn y);

    // The binding of a chart, or nullptr.
    static StoreChart* of(const QChart* chart);

    // The store whose points the chart shows; nullptr shows none. The chart
    // follows the store's new runs and its clearing.
    void setStore(const PointStore* store);
    const PointStore* store() const { return store_; }
    QLineSeries* series() const { return series_; }
    PointColumn column() const { return y_; }

    // Fits both axes to the full range of the store's points and draws them:
    // what a new run does, and what restores the view after a zoom.
    void fitToStore();
    // Draws the points again for the present x range and plot area.
    void redraw();

    // Shows [low, high] (values) along one axis: a zoom.
    void showRange(Qt::Orientation orientation, double low, double high);
    // How the values along one axis become the coordinates drawn.
    AxisCoordinates coordinates(Qt::Orientation orientation) const;

    // What one axis shows, named in its title and in the readout: along x
    // the frequency in a prefixed unit (FrequencyQuantity); along y nothing
    // until set (no title).
    void setQuantity(Qt::Orientation orientation, const AxisQuantity& quantity);
    AxisQuantity quantity(Qt::Orientation orientation) const { return fitted(orientation).quantity; }
    // The power of ten of the unit one axis is labelled in for the range shown.
    int unitPower(Qt::Orientation orientation) const { return fitted(orientation).unitPower; }

    // Every stored point, (frequency, y) in ascending frequency: the data
    // behind the drawing, for tests and exports.
    QList<QPointF> storedPoints() const;

private:
    FittedAxis& fitted(Qt::Orientation orientation) { return orientation == Qt::Horizontal ? xAxis_ : yAxis_; }
    const FittedAxis& fitted(Qt::Orientation orientation) const {
        return orientation == Qt::Horizontal ? xAxis_ : yAxis_;
    }
    // Chooses the ticks again for the present plot area, keeping the ranges.
    void fitTicksToPlot();
    double deviceScale() const;

    QLineSeries* series_;
    PointColumn y_;
    FittedAxis xAxis_, yAxis_;
    FittedChart chart_;
    QPointer<const PointStore> store_;
    QList<QMetaObject::Connection> storeConnections_;
    QRectF drawnArea_;
    bool fitting_ = false;
};

// Fits the axes of the chart to its store's full range (no-op for a chart
// without a StoreChart).
void FitChartToStore(QChart* chart);

}  // namespace qtshared
