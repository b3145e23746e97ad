#include "chart_window.h"

#include "chart_look.h"
#include "label_caption.h"
#include "memo_box.h"

void ChartWindow::showInFront() {
    show();
    raise();
    activateWindow();
}

void ChartWindow::setUpContents(QChartView* chart, qtshared::MemoBox* memo, const ChartLook& look, QPoint topLeft) {
    series_ = SetUpLineChart(chart, look);
    memo_ = memo;
    memo_->setLines({QString()});
    FitLabelsToText(this);
    move(topLeft);
    // A top-level window without WA_DeleteOnClose is only hidden by closing;
    // an open chart window must not keep the program alive once the main
    // window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}
