#pragma once
// What the four chart windows have in common: one line chart, one memo, a
// click on a point of the chart that selects its memo line, and closing that
// only hides the window.
#include <QPoint>
#include <QWidget>

#include "qtshared/store/point_store.h"
#include "zorbaks/chart_look.h"

class QChartView;

namespace qtshared {
class MemoBox;
class StoreChart;
}  // namespace qtshared

namespace zorbaks {

// What sets one chart window apart from the others besides its design.
struct ChartWindowSetup {
    WindowChartLook look;
    qtshared::PointColumn column;  // the store's column the chart draws and the memo lists
    QPoint topLeft;                // where the window opens
};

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
    // Lays out `Design` (a Ui::FormN with its Chart1 and Memo1) in this
    // window and sets up the chart and the memo. The design object only names
    // the widgets it made; they belong to the window.
    template <class Design>
    void build(const ChartWindowSetup& setup) {
        Design design;
        design.setupUi(this);
        setUpContents(design.Chart1, design.Memo1, setup);
    }

private:
    void setUpContents(QChartView* chart, qtshared::MemoBox* memo, const ChartWindowSetup& setup);

    qtshared::StoreChart* chart_ = nullptr;
    qtshared::MemoBox* memo_ = nullptr;
    qtshared::PointColumn column_ = qtshared::PointColumn::Amplitude;
};

}  // namespace zorbaks
