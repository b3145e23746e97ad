// The two charts answer the mouse: the worked example's points read out as
// the memos write them, a click selects the point's row in the three memos
// of the table tab, and each chart's menu saves the chart or the points.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QItemSelectionModel>
#include <QMenu>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "common/number_text.h"
#include "tests/worked_examples.h"
#include "qtshared/app/calc_application.h"
#include "qtshared/charts/chart_image_saving.h"
#include "tests/qtshared/chart_mouse.h"
#include "tests/qtshared/chart_probe.h"
#include "qtshared/charts/chart_readout.h"
#include "tests/common/separator_guard.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "tests/mirtal/mirtal_window_fixture.h"

namespace {

namespace circular = worked::circular;
using qtshared::ChartReadout;

// The worked example calculated, with the charts' tab in front. Mouse moves
// go straight to the chart (SendHover): on a scaled screen part of the window
// lies beyond the screen's edge, where no cursor reaches.
class ChartAnswerTest : public MirtalWindowTest {
protected:
    ChartAnswerTest() {
        child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("TabSheet2"));
        enterWorkedExample();
        click("Button1");
    }

    // Where the chart draws its point of a store row.
    static QPoint pointOf(QChartView* view, qsizetype row) {
        const qtshared::StoreChart* binding = qtshared::StoreChart::of(view->chart());
        return ViewportPointOf(view,
                               {binding->store()->frequency(row), binding->store()->value(binding->column(), row)});
    }
};

TEST_F(ChartAnswerTest, TheFirstPointReadsOutAsTheMemosWriteIt) {
    ASSERT_EQ(errors, QStringList());
    const struct {
        const char* chart;
        char separator;
        QString text;
    } cases[] = {
        {"Chart1", '.', QString("f = 6.4 ГГц, α = %1 Нп/м").arg(circular::kFirst.amplitude)},
        {"Chart2", '.', QString("f = 6.4 ГГц, φ = %1 рад").arg(circular::kFirst.phase)},
        {"Chart1", ',', QString("f = 6,4 ГГц, α = 0,00591785839701665 Нп/м")},
        {"Chart2", ',', QString("f = 6,4 ГГц, φ = 4,5037662034703 рад")},
    };
    for (const auto& c : cases) {
        SeparatorGuard separator(c.separator);
        QChartView* view = chart(c.chart);
        SendHover(view, pointOf(view, 0));
        const ChartReadout* readout = ChartReadout::of(*view);
        ASSERT_NE(readout, nullptr);
        EXPECT_TRUE(readout->isShown()) << c.chart;
        EXPECT_EQ(readout->row(), 0) << c.chart;
        EXPECT_EQ(readout->text(), c.text) << c.chart << " " << c.separator;
    }
}

// Each point's readout: the value as its memo line, the frequency with the
// digits of its memo line in gigahertz, each with its unit.
TEST_F(ChartAnswerTest, EveryPointReadsOutItsMemoDigitsWithTheUnits) {
    ASSERT_EQ(errors, QStringList());
    const QStringList frequencies = child<qtshared::MemoBox>("Memo1")->lines();
    for (const char* name : {"Chart1", "Chart2"}) {
        const bool amplitude = QLatin1String(name) == QLatin1String("Chart1");
        const QStringList values = child<qtshared::MemoBox>(amplitude ? "Memo2" : "Memo4")->lines();
        QChartView* view = chart(name);
        for (const qsizetype row : {0, 1, 7, 13, 20}) {
            SendHover(view, pointOf(view, row));
            const ChartReadout* readout = ChartReadout::of(*view);
            ASSERT_EQ(readout->row(), row) << name;
            const QString tail = amplitude ? QStringLiteral(", α = %1 Нп/м").arg(values.value(row))
                                           : QStringLiteral(", φ = %1 рад").arg(values.value(row));
            const QString text = readout->text();
            ASSERT_TRUE(text.startsWith(QStringLiteral("f = ")) && text.endsWith(tail)) << text.toStdString();
            const QString frequency = text.mid(4, text.size() - 4 - tail.size());
            ASSERT_TRUE(frequency.endsWith(QStringLiteral(" ГГц"))) << text.toStdString();
            const QString digits = frequency.chopped(4);
            // The same decimal number as the memo line: the same digits, the point moved by nine places.
            EXPECT_EQ(common::ReadStrict(LabelInBaseUnit(digits, 9).toStdString()).value(),
                      common::ReadStrict(frequencies.value(row).toStdString()).value())
                << text.toStdString() << " for " << frequencies.value(row).toStdString();
            EXPECT_LE(digits.size(), frequencies.value(row).size() + 2) << text.toStdString();
        }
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
        EXPECT_EQ(QImage(answer).size(), view->size() * qtshared::kPngScale * view->devicePixelRatioF()) << name;
        // The drawing as text shows the axis titles with their units (Qt
        // writes the Latin and the Cyrillic part of a title as two texts).
        answer = folder.filePath(QString("%1.svg").arg(name));
        menu->actions()[0]->trigger();
        QFile svg(answer);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly)) << name;
        const QString drawing = QString::fromUtf8(svg.readAll());
        const bool amplitude = QLatin1String(name) == QLatin1String("Chart1");
        for (const QString& text : {QStringLiteral(">f, <"), QStringLiteral(">ГГц<"),
                                    amplitude ? QStringLiteral(">Нп/м<") : QStringLiteral(">рад<")})
            EXPECT_TRUE(drawing.contains(text)) << name << " " << text.toStdString();
        answer = folder.filePath(QString("%1.csv").arg(name));
        menu->actions()[1]->trigger();
        QFile saved(answer);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(saved.readAll(), expected) << name;
    }
    EXPECT_EQ(errors, QStringList());
}

}  // namespace
