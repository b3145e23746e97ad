#include "zorbaks/chart_window.h"

#include <QChartView>

#include "qtshared/charts/chart_readout.h"
#include "zorbaks/label_caption.h"
#include "qtshared/memos/memo_box.h"
#include "qtshared/memos/memo_store_row.h"
#include "qtshared/charts/store_chart.h"

namespace zorbaks {

void ChartWindow::showInFront() {
    show();
    raise();
    activateWindow();
}

void ChartWindow::showPoints(const qtshared::PointStore* store) {
    chart_->setStore(store);
    memo_->followColumn(store, column_);
}

void ChartWindow::setUpContents(QChartView* chart, qtshared::MemoBox* memo, const ChartWindowSetup& setup) {
    chart_ = SetUpLineChart(chart, setup.look, setup.column);
    memo_ = memo;
    column_ = setup.column;
    memo_->setLines({QString()});
    // A click on a point of the chart selects the point's line in the memo.
    connect(qtshared::ChartReadout::of(*chart), &qtshared::ChartReadout::pointClicked, this,
            [this](const qtshared::PointStore* store, qsizetype row) { qtshared::SelectStoreRow(*memo_, store, row); });
    FitLabelsToText(this);
    move(setup.topLeft);
    // A top-level window without WA_DeleteOnClose is only hidden by closing;
    // an open chart window must not keep the program alive once the main
    // window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
}

}  // namespace zorbaks
