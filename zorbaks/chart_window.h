#pragma once
// What the four chart windows have in common: one line chart, one memo, a
// click on a point of the chart that selects its memo line, and closing that
// only hides the window.
#include <QWidget>

#include "qtshared/store/point_store.h"

class QChartView;

namespace qtshared {
class MemoBox;
class StoreChart;
}  // namespace qtshared

namespace zorbaks {

struct WindowChartLook;

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    qtshared::StoreChart* chart() const { return chart_; }
    qtshared::MemoBox* memo() const { return memo_; }

    // The chart draws this window's column of the store's points and the memo
    // lists it, run after run.
    void showPoints(const qtshared::PointStore* store);

    // Makes the window visible (if it was hidden) and brings it to the front.
    void showInFront();

protected:
    ChartWindow() = default;
    // Called by each window once its design is in place.
    void setUpContents(QChartView* chart, qtshared::MemoBox* memo, const WindowChartLook& look,
                       qtshared::PointColumn column, QPoint topLeft);

private:
    qtshared::StoreChart* chart_ = nullptr;
    qtshared::MemoBox* memo_ = nullptr;
    qtshared::PointColumn column_ = qtshared::PointColumn::Amplitude;
};

}  // namespace zorbaks
