#pragma once
// What the four chart windows have in common: one line chart, one memo, and
// closing that only hides the window.
#include <QWidget>

class QChartView;
class QLineSeries;
struct ChartLook;

namespace qtshared {
class MemoBox;
}

class ChartWindow : public QWidget {
    Q_OBJECT
public:
    QLineSeries* series() const { return series_; }
    qtshared::MemoBox* memo() const { return memo_; }

    // Makes the window visible (if it was hidden) and brings it to the front.
    void showInFront();

protected:
    ChartWindow() = default;
    // Called by each window once its design is in place.
    void setUpContents(QChartView* chart, qtshared::MemoBox* memo, const ChartLook& look, QPoint topLeft);

private:
    QLineSeries* series_ = nullptr;
    qtshared::MemoBox* memo_ = nullptr;
};
