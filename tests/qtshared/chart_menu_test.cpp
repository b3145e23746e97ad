// The right-click menu of a chart: its two commands, opening it, and saving
// the points of the store that feeds the chart.
#include "qtshared/chart_menu.h"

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
#include "qtshared/point_store.h"
#include "qtshared/save_path_dialog.h"
#include "qtshared/store_chart.h"
#include "qtshared/zoom_chart_view.h"

namespace {

using qtshared::PointColumn;

// The fixture lays out a chart view with one line series on two value axes and binds the series to
// a StoreChart on the phase column. It attaches the chart menu and replaces the save-path question
// with one that answers from `answer`, so saving opens no dialog. Each test then checks the menu
// or saves through its data command and compares the file read back.
class ChartMenuTest : public ::testing::Test {
protected:
    ChartMenuTest() {
        view.resize(400, 300);
        auto* series = new QLineSeries;
        view.chart()->addSeries(series);
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        view.chart()->addAxis(x, Qt::AlignBottom);
        view.chart()->addAxis(y, Qt::AlignLeft);
        series->attachAxis(x);
        series->attachAxis(y);
        binding = new qtshared::StoreChart(series, PointColumn::Phase);
        menu = qtshared::AttachChartMenu(view);
        // The asker returns whatever saveData last put in answer; the destructor hands an empty
        // function back so later tests get the normal question again.
        qtshared::SetSavePathAsker([this](QWidget*, const QString&, const QStringList&) { return answer; });
        view.show();
        // The layout is settled before the tests read the view's geometry or trigger a save.
        SettleChart(&view);
    }
    ~ChartMenuTest() override { qtshared::SetSavePathAsker({}); }

    QByteArray saveData(const QString& name) {
        answer = folder.filePath(name);
        // Action 1 is the data save, second in the menu's order; the file is read back, and "(no
        // file)" stands for a missing file so that it can never equal an expected empty text.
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
    QStringList texts;
    for (const QAction* action : menu->actions()) texts.append(action->text());
    EXPECT_EQ(texts, (QStringList{"Сохранить изображение…", "Сохранить данные…"}));

    const QPoint at(120, 80);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
    EXPECT_TRUE(menu->isVisible());
    // The menu pops up at the global position of the click it answered.
    EXPECT_EQ(menu->pos(), view.viewport()->mapToGlobal(at));
    menu->hide();
}

// Every point of the store, both runs, in delivery order (not the chart's
// ascending order); the store is the one feeding the chart when saving.
TEST_F(ChartMenuTest, SavesThePointsOfTheStoreFeedingTheChart) {
    // With no store bound, the file holds the header alone, lines ending in CRLF.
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
    // All three columns are written whatever column the chart shows; 1e9 after 3e9 keeps the
    // second run's delivery order, and 1e-7 is written as "1E-7".
    EXPECT_EQ(saveData("store.csv"),
              "f_Hz,amplitude,phase_rad\r\n2000000000,0.5,-1.25\r\n3000000000,1E-7,3\r\n1000000000,0.25,6.25\r\n");
    // Rebinding the chart to another store changes what the next save writes.
    binding->setStore(&other);
    EXPECT_EQ(saveData("other.csv"), "f_Hz,amplitude,phase_rad\r\n5000000000,1,2\r\n");
}

}  // namespace
