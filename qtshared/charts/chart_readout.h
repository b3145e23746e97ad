#pragma once
// A chart that answers the mouse: over the plot, a small box beside the
// cursor gives the frequency and value of the point drawn nearest it, as the
// memos write them, and a ring marks the point; a click names the point's
// store row to whoever shows that row elsewhere (a memo). The readout only
// watches the view's mouse events, so zooming works as before.
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include "qtshared/store/point_store.h"

class QChartView;
class QLineSeries;

namespace qtshared {

class ReadoutItem;

class ChartReadout : public QObject {
    Q_OBJECT
public:
    // Makes the view's chart answer the mouse (once per view; the readout
    // belongs to the view and follows the chart the view shows).
    static ChartReadout* attach(QChartView& view);
    // The readout of a view, or nullptr.
    static ChartReadout* of(const QChartView& view);

    // What the mouse at this point of the view's viewport shows: the nearest
    // point's readout, or nothing outside the plot (and a ring's width around
    // it) or over an empty chart.
    void showAt(QPoint viewportPoint);
    void hide();

    // What is shown now: the text, the store and row it names (-1: nothing shown).
    bool isShown() const { return row_ >= 0; }
    QString text() const { return text_; }
    const PointStore* store() const { return store_; }
    qsizetype row() const { return row_; }

signals:
    // A click (press and release without moving) on the plot named this row.
    void pointClicked(const qtshared::PointStore* store, qsizetype row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ChartReadout(QChartView& view);
    ReadoutItem* itemOnChart();
    void watchRedrawsOf(QLineSeries* series);

    QChartView& view_;
    // Compared with, never called: the filter also sees the viewport's last
    // events while the view is being destroyed, when it is no chart view any more.
    const QObject* const viewport_;
    QPointer<ReadoutItem> item_;
    QPointer<QLineSeries> watched_;  // its redraws hide the readout
    QList<QMetaObject::Connection> watching_;
    QPointer<const PointStore> store_;
    qsizetype row_ = -1;
    QString text_;
    QPoint pressedAt_;
    bool pressed_ = false;  // the left button went down on the plot and has not moved away
};

class StoreChart;

// The readout of one point of the chart, "f = 6,4000000005 ГГц, α =
// 5,9178583959E-3 Нп/м": each axis's symbol, the value with the digits of
// its memo line in the unit the axis is labelled in, and that unit. A y axis
// without a quantity is named by its column ("АЧХ").
QString ReadoutText(const StoreChart& chart, double frequency, double value);

}  // namespace qtshared
