// The right-click menu of a chart: its commands, opening it, and saving
// the points of the store that feeds the chart.
#include "qtshared/charts/axis_fit.h"
#include "qtshared/charts/chart_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineSeries>
#include <QMenu>
#include <QTemporaryDir>
#include <QValueAxis>

#include "tests/qtshared/chart_probe.h"
#include "tests/qtshared/menu_shape.h"
#include "qtshared/store/point_store.h"
#include "qtshared/files/save_path_dialog.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "tests/qtshared/charts/store_series.h"

namespace {

using qtshared::PointColumn;

class ChartMenuTest : public ::testing::Test {
protected:
    ChartMenuTest() {
        view.resize(400, 300);
        binding = AddTestSeries(*view.chart(), PointColumn::Phase);
        menu = qtshared::AttachChartMenu(view);
        qtshared::SetSavePathAsker([this](QWidget*, const QString&, const QStringList&) { return answer; });
        view.show();
        SettleChart(&view);
    }
    ~ChartMenuTest() override { qtshared::SetSavePathAsker({}); }

    QByteArray saveData(const QString& name) {
        answer = folder.filePath(name);
        menu->actions().at(1)->trigger();
        QFile file(answer);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    qtshared::ZoomChartView view;
    qtshared::StoreChart* binding;
    QMenu* menu;
    QTemporaryDir folder;
    QString answer;
};

TEST_F(ChartMenuTest, OffersBothSavesAndOpensOnTheRightButton) {
    EXPECT_EQ(menu->objectName(), "ChartMenu");
    EXPECT_EQ(menu->parent(), &view);
    EXPECT_EQ(MenuShape(*menu), (QStringList{"Сохранить изображение…", "Сохранить данные…", "|", "Показать всё"}));

    const QPoint at(120, 80);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), view.viewport()->mapToGlobal(at));
    menu->hide();
}

// Every point of the store, both runs, in delivery order (not the chart's
// ascending order); the store is the one feeding the chart when saving.
TEST_F(ChartMenuTest, SavesThePointsOfTheStoreFeedingTheChart) {
    EXPECT_EQ(saveData("none.csv"), "f_Hz,amplitude,phase_rad\r\n");

    qtshared::PointStore store, other;
    store.append(2e9, 0.5, -1.25);
    store.append(3e9, 1e-7, 3);
    store.endRun();
    store.append(1e9, 0.25, 6.25);
    store.endRun();
    other.append(5e9, 1, 2);
    other.endRun();
    binding->setStore(&store);
    EXPECT_EQ(saveData("store.csv"),
              "f_Hz,amplitude,phase_rad\r\n2000000000,0.5,-1.25\r\n3000000000,1E-7,3\r\n1000000000,0.25,6.25\r\n");
    binding->setStore(&other);
    EXPECT_EQ(saveData("other.csv"), "f_Hz,amplitude,phase_rad\r\n5000000000,1,2\r\n");
}

}  // namespace

namespace {

// "Показать всё" brings back the view of all points from a zoom, as the
// reverse drag does, on a zooming view and on a plain chart view alike.
TEST_F(ChartMenuTest, ShowAllRestoresTheFittedView) {
    qtshared::PointStore store;
    for (int k = 0; k <= 20; ++k) store.append(6.4e9 + k * 1.6e8, 0, 0.1 * k * k);
    store.endRun();
    binding->setStore(&store);
    SettleChart(&view);
    const auto axisRange = [this](Qt::Orientation orientation) {
        const auto* axis = qobject_cast<QValueAxis*>(view.chart()->axes(orientation).value(0));
        return std::pair(axis->min(), axis->max());
    };
    const auto fittedX = axisRange(Qt::Horizontal);
    const auto fittedY = axisRange(Qt::Vertical);
    const QStringList labels = AxisLabels(&view, Qt::Horizontal);
    view.zoomInto(view.chart()->plotArea().adjusted(40, 30, -60, -20));
    ASSERT_NE(axisRange(Qt::Horizontal), fittedX);
    ASSERT_NE(axisRange(Qt::Vertical), fittedY);

    QAction* showAll = menu->findChild<QAction*>("ShowAllAction");
    ASSERT_NE(showAll, nullptr);
    showAll->trigger();
    EXPECT_EQ(axisRange(Qt::Horizontal), fittedX);
    EXPECT_EQ(axisRange(Qt::Vertical), fittedY);
    EXPECT_EQ(AxisLabels(&view, Qt::Horizontal), labels);

    // A view without zoom of its own is fitted to its store as well.
    QChartView plain;
    plain.resize(400, 300);
    auto* series = new QLineSeries;
    plain.chart()->addSeries(series);
    for (Qt::Alignment side : {Qt::AlignBottom, Qt::AlignLeft}) {
        QCategoryAxis* axis = qtshared::NewValueAxis();
        plain.chart()->addAxis(axis, side);
        series->attachAxis(axis);
    }
    (new qtshared::StoreChart(series, PointColumn::Phase))->setStore(&store);
    QMenu* plainMenu = qtshared::AttachChartMenu(plain);
    auto* x = qobject_cast<QValueAxis*>(plain.chart()->axes(Qt::Horizontal).value(0));
    x->setRange(7e9, 8e9);
    plainMenu->findChild<QAction*>("ShowAllAction")->trigger();
    EXPECT_EQ(std::pair(x->min(), x->max()), fittedX);
}

}  // namespace
