// The two charts answer the mouse: the worked example's points read out as
// the memos write them, a click selects the point's row in the three memos
// of the table tab, and each chart's menu saves the chart or the points.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "tests/worked_examples.h"
#include "qtshared/app/calc_application.h"
#include "qtshared/charts/chart_image_saving.h"
#include "tests/qtshared/chart_mouse.h"
#include "tests/qtshared/chart_probe.h"
#include "qtshared/charts/chart_readout.h"
#include "mirtal/form1.h"
#include "qtshared/memos/memo_box.h"
#include "qtshared/files/save_path_dialog.h"
#include "tests/common/separator_guard.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/zoom_chart_view.h"

namespace {

namespace circular = worked::circular;
using qtshared::ChartReadout;

class ChartAnswerTest : public ::testing::Test {
protected:
    ChartAnswerTest() {
        qtshared::SetErrorPresenter([this](const QString& text, const QString&) { errors.append(text); });
        qtshared::SetSavePathAsker([this](QWidget*, const QString&, const QStringList&) { return answer; });
        form.show();
        child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("TabSheet2"));
        child<QLineEdit>("Edit1")->setText(circular::kLength);
        child<QLineEdit>("Edit5")->setText(circular::kAmplitude);
        child<QLineEdit>("Edit2")->setText(circular::kRadius);
        child<QComboBox>("ComboBox1")->setCurrentIndex(circular::kMetal);
        child<QLineEdit>("Edit3")->setText(circular::kLambdaMax);
        child<QLineEdit>("Edit4")->setText(circular::kLambdaMin);
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    }
    ~ChartAnswerTest() override {
        qtshared::SetErrorPresenter({});
        qtshared::SetSavePathAsker({});
    }

    template <class T>
    T* child(const char* name) {
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The chart, on its tab brought to the front.
    qtshared::ZoomChartView* chart(const char* name) {
        const bool amplitude = QLatin1String(name) == QLatin1String("Chart1");
        child<QTabWidget>("PageControl2")->setCurrentWidget(child<QWidget>(amplitude ? "TabSheet3" : "TabSheet4"));
        auto* view = child<qtshared::ZoomChartView>(name);
        SettleChart(view);
        return view;
    }
    // Where the chart draws its point of a store row.
    static QPoint pointOf(QChartView* view, qsizetype row) {
        const qtshared::StoreChart* binding = qtshared::StoreChart::of(view->chart());
        return ViewportPointOf(view,
                               {binding->store()->frequency(row), binding->store()->value(binding->column(), row)});
    }

    mirtal::TForm1 form;
    QStringList errors;
    QString answer;
};

TEST_F(ChartAnswerTest, TheFirstPointReadsOutAsTheMemosWriteIt) {
    ASSERT_EQ(errors, QStringList());
    const struct {
        const char* chart;
        char separator;
        QString text;
    } cases[] = {
        {"Chart1", '.', QString("f = %1\nАЧХ = %2").arg(circular::kFirst.frequency, circular::kFirst.amplitude)},
        {"Chart2", '.', QString("f = %1\nФЧХ = %2").arg(circular::kFirst.frequency, circular::kFirst.phase)},
        {"Chart1", ',', QString("f = 6400000000\nАЧХ = 0,00591785839701665")},
        {"Chart2", ',', QString("f = 6400000000\nФЧХ = 4,5037662034703")},
    };
    int moves = 0;
    for (const auto& c : cases) {
        SeparatorGuard separator(c.separator);
        QChartView* view = chart(c.chart);
        Hover(view, pointOf(view, 0) + QPoint(0, ++moves % 2));
        const ChartReadout* readout = ChartReadout::of(*view);
        ASSERT_NE(readout, nullptr);
        EXPECT_TRUE(readout->isShown()) << c.chart;
        EXPECT_EQ(readout->row(), 0) << c.chart;
        EXPECT_EQ(readout->text(), c.text) << c.chart << " " << c.separator;
    }
}

TEST_F(ChartAnswerTest, AClickSelectsThePointsRowInTheTableWithoutShowingIt) {
    const struct {
        const char* chart;
        qsizetype row;
    } clicks[] = {{"Chart2", 20}, {"Chart1", 5}, {"Chart2", 0}};
    for (const auto& c : clicks) {
        QChartView* view = chart(c.chart);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pointOf(view, c.row));
        for (const char* name : {"Memo1", "Memo2", "Memo4"}) {
            const qtshared::MemoBox* memo = child<qtshared::MemoBox>(name);
            const QModelIndexList selected = memo->selectionModel()->selectedRows();
            ASSERT_EQ(selected.size(), 1) << c.chart << " " << name;
            EXPECT_EQ(selected[0].row(), c.row) << c.chart << " " << name;
        }
        EXPECT_EQ(child<QTabWidget>("PageControl1")->currentWidget(), child<QWidget>("TabSheet2"));
    }
    EXPECT_EQ(child<qtshared::MemoBox>("Memo4")->lines().value(20), circular::kLast.phase);
}

TEST_F(ChartAnswerTest, EachChartsMenuSavesTheImageAndTheSweepAsLinesweepWritesIt) {
    QProcess linesweep;
    linesweep.start(QStringLiteral(LINESWEEP_PROGRAM),
                    {"circular", "--length", circular::kLength, "--amplitude", circular::kAmplitude, "--radius",
                     circular::kRadius, "--metal", QString::number(circular::kMetal), "--lambda-max",
                     circular::kLambdaMax, "--lambda-min", circular::kLambdaMin, "--csv"});
    ASSERT_TRUE(linesweep.waitForFinished(60000));
    const QByteArray expected = linesweep.readAllStandardOutput();
    ASSERT_EQ(expected.count('\n'), 1 + circular::kPoints);

    QTemporaryDir folder;
    for (const char* name : {"Chart1", "Chart2"}) {
        QChartView* view = chart(name);
        auto* menu = view->findChild<QMenu*>("ChartMenu");
        ASSERT_NE(menu, nullptr) << name;
        ASSERT_EQ(menu->actions().size(), 4) << name;
        EXPECT_EQ(menu->actions()[0]->text(), "Сохранить изображение…");
        EXPECT_EQ(menu->actions()[1]->text(), "Сохранить данные…");
        EXPECT_EQ(menu->actions()[3]->text(), "Показать всё");

        answer = folder.filePath(QString("%1.png").arg(name));
        menu->actions()[0]->trigger();
        // Drawn at twice the screen's pixels: a picture for a report.
        EXPECT_EQ(QImage(answer).size(), view->size() * qtshared::kPngScale) << name;
        answer = folder.filePath(QString("%1.csv").arg(name));
        menu->actions()[1]->trigger();
        QFile saved(answer);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(saved.readAll(), expected) << name;
    }
    EXPECT_EQ(errors, QStringList());
}

}  // namespace
