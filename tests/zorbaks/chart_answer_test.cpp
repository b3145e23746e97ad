// The four chart windows answer the mouse: the first point of each column
// reads out as the memos write it, a click selects the point's line in the
// window's memo (exactly, across runs that accumulate), and each chart's menu
// saves the column's points as linesweep --csv writes them.
#include <QAction>
#include <QChartView>
#include <QFile>
#include <QItemSelectionModel>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/worked_examples.h"
#include "tests/qtshared/chart_mouse.h"
#include "tests/qtshared/chart_probe.h"
#include "qtshared/charts/chart_readout.h"
#include "qtshared/files/save_path_dialog.h"
#include "qtshared/charts/store_chart.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

using qtshared::ChartReadout;

// The constructor installs a save-path asker that ignores its parent, title and filters and
// returns `answer` as it stands at call time, so a test sets `answer` just before triggering a
// save. The destructor clears the asker with an empty one because the lambda captures `this`; left
// in place, a later save would call into a destroyed fixture.
class ChartAnswerTest : public ZorbaksWindowTest {
protected:
    ChartAnswerTest() {
        qtshared::SetSavePathAsker([this](QWidget*, const QString&, const QStringList&) { return answer; });
    }
    ~ChartAnswerTest() override { qtshared::SetSavePathAsker({}); }

    // The chart of a chart window, the window shown.
    static QChartView* chart(const char* windowName) {
        // The window is shown before its chart is looked up and settled, so the pixel mappings in
        // pointOf and the text boxes of the first test are taken from the view as it is on screen.
        window(windowName)->show();
        auto* view = control<QChartView>(windowName, "Chart1");
        SettleChart(view);
        return view;
    }
    static const qtshared::PointStore* store(QChartView* view) {
        // StoreChart::of finds the binding attached to the chart. Its store holds every run since
        // the last reset, so the row numbers used here count across runs.
        return qtshared::StoreChart::of(view->chart())->store();
    }
    // Maps one store row, as (frequency, value of the binding's column), to a viewport pixel, the
    // place a mouse event must hit to land on that point. Because the column comes from the
    // binding, the same helper serves the amplitude and the phase charts.
    static QPoint pointOf(QChartView* view, qsizetype row) {
        const qtshared::StoreChart* binding = qtshared::StoreChart::of(view->chart());
        return ViewportPointOf(view,
                               {binding->store()->frequency(row), binding->store()->value(binding->column(), row)});
    }

    // The path the save asker hands back; it stays empty until a test sets it.
    QString answer;
};

// Each chart window names its axes with quantity and unit (the frequency
// in the prefix of the range on view), and at its design size no text
// covers another, before and after a narrow zoom where the window zooms.
TEST_F(ChartAnswerTest, AxisTitlesNameQuantityAndUnitAndNothingCoversAnything) {
    // Runs both calculations with their default texts so all four charts hold points. An empty
    // `shown` means no error box appeared.
    click("Button1");
    click("Button3");
    ASSERT_TRUE(shown.isEmpty());
    const struct {
        const char* window;
        const char* title;
        const char* chartTitle;
    } windows[] = {{"Form2", "α, Нп/м", "АЧХ"},
                   {"Form3", "φ, рад", "ФЧХ"},
                   {"Form4", "α, Нп/м", "АЧХ"},
                   {"Form5", "φ, рад", "ФЧХ"}};
    for (const auto& w : windows) {
        QChartView* view = chart(w.window);
        // Checks the view as it is now. The frequency title, the window's axis title and its chart
        // title must all be among the visible texts. Each text box must lie inside the chart's
        // rectangle, mapped to the scene, and no two boxes may intersect. `what` lists every drawn
        // text so that a failure shows the whole layout.
        const auto covered = [&](const std::string& when) {
            const QList<AxisLabel> texts = VisibleTexts(view);
            QStringList names;
            for (const AxisLabel& text : texts) names.append(text.text);
            const std::string what = std::string(w.window) + " " + when + ": " + names.join(" | ").toStdString();
            for (const QString& text :
                 {QStringLiteral("f, ГГц"), QString::fromUtf8(w.title), QString::fromUtf8(w.chartTitle)})
                EXPECT_TRUE(names.contains(text)) << what;
            const QRectF chart = view->chart()->mapRectToScene(view->chart()->rect());
            for (qsizetype k = 0; k < texts.size(); ++k) {
                EXPECT_TRUE(chart.contains(texts[k].box)) << what << ": " << texts[k].text.toStdString();
                // Each pair is checked once, with m after k, so 6 texts give 15 checks.
                for (qsizetype m = k + 1; m < texts.size(); ++m) {
                    EXPECT_FALSE(texts[k].box.intersects(texts[m].box))
                        << what << ": '" << texts[k].text.toStdString() << "', '" << texts[m].text.toStdString() << "'";
                }
            }
        };
        covered("fitted");
        if (QLatin1String(w.window) == QLatin1String("Form2")) continue;  // no zoom there
        const QRectF plot = view->chart()->plotArea();
        // The drag starts 40% across the plot area and 5 px below its top, mapped from chart to
        // scene to viewport. It ends 20 px to the right and the plot height less 10 px down,
        // giving a narrow band over almost the full height: a 200 px tall plot gives a 20 by 190
        // drag.
        const QPoint start =
            view->mapFromScene(view->chart()->mapToScene(plot.left() + 0.4 * plot.width(), plot.top() + 5));
        const QPoint end = start + QPoint(20, static_cast<int>(plot.height()) - 10);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(view->viewport(), end);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, end);
        covered("zoomed");
    }
}

// Hovering over store row 0 must set the readout to that row, with the memo's digits for the value
// and the frequency in GHz. For example, 10000000 Hz reads as 0.01 ГГц and 2608695652.17391 Hz as
// 2.60869565217391 ГГц.
TEST_F(ChartAnswerTest, TheFirstPointOfEachColumnReadsOutAsTheMemosWriteIt) {
    click("Button1");
    click("Button3");
    ASSERT_TRUE(shown.isEmpty());
    const struct {
        const char* window;
        QString text;
    } cases[] = {
        // The coaxial band reaches 8.3 GHz, the rectangular one 5.2 GHz.
        {"Form2", QString("f = 0.01 ГГц, α = %1 Нп/м").arg(worked::coaxial::kFirst.amplitude)},
        {"Form3", QString("f = 0.01 ГГц, φ = %1 рад").arg(worked::coaxial::kFirst.phase)},
        {"Form4", QString("f = 2.60869565217391 ГГц, α = %1 Нп/м").arg(worked::rectangular::kFirst.amplitude)},
        {"Form5", QString("f = 2.60869565217391 ГГц, φ = %1 рад").arg(worked::rectangular::kFirst.phase)},
    };
    for (const auto& c : cases) {
        QChartView* view = chart(c.window);
        SendHover(view, pointOf(view, 0));
        const ChartReadout* readout = ChartReadout::of(*view);
        ASSERT_NE(readout, nullptr) << c.window;
        EXPECT_EQ(readout->row(), 0) << c.window;
        EXPECT_EQ(readout->text(), c.text) << c.window;
    }
}

// Two runs without reset: the second, of five points above the first run's
// band, follows the first run's lines in the memos.
TEST_F(ChartAnswerTest, AClickSelectsThePointsLineInTheWindowsMemoAcrossRuns) {
    // The first run, at default texts, gives worked::coaxial::kPoints = 100 rows. The second run
    // changes Edit17, Edit5 and Edit6 and adds its rows to the same store.
    click("Button1");
    const qsizetype firstRun = static_cast<qsizetype>(worked::coaxial::kPoints);
    setText("Edit17", "100");
    setText("Edit5", "0.03");
    setText("Edit6", "0.035");
    click("Button1");
    ASSERT_TRUE(shown.isEmpty());
    // The second run's size is read from the store rather than assumed: the store size less the
    // 100 rows of the first run.
    const qsizetype secondRun = store(chart("Form2"))->size() - firstRun;
    ASSERT_GE(secondRun, 5);

    const struct {
        const char* window;
        qsizetype row;  // of the store
    } clicks[] = {{"Form2", firstRun + 2}, {"Form3", firstRun + secondRun - 1}, {"Form2", 0}, {"Form3", firstRun}};
    for (const auto& c : clicks) {
        QChartView* view = chart(c.window);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pointOf(view, c.row));
        ASSERT_EQ(ChartReadout::of(*view)->row(), c.row) << c.window;
        const qtshared::MemoBox* memo = ZorbaksWindowTest::memo(c.window);
        const QModelIndexList selected = memo->selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1) << c.window << " " << c.row;
        // After the memo's initial empty line.
        EXPECT_EQ(selected[0].row(), 1 + c.row) << c.window;
        EXPECT_TRUE(ChartReadout::of(*view)->text().contains(" = " + memo->lines().value(1 + c.row) + ' ')) << c.window;
    }
}

TEST_F(ChartAnswerTest, EachChartsMenuSavesItsColumnAsLinesweepWritesIt) {
    click("Button1");
    click("Button3");
    QTemporaryDir folder;
    const struct {
        const char* window;
        const char* command;
    } saves[] = {{"Form2", "coaxial"}, {"Form3", "coaxial"}, {"Form4", "rectangular"}, {"Form5", "rectangular"}};
    for (const auto& s : saves) {
        QProcess linesweep;
        // linesweep's standard output with --csv is the expected file, byte for byte. The wait may
        // take up to 60 s. More than 30 newlines makes sure the output is a full table before it
        // is compared; the smaller rectangular run has 33 points.
        linesweep.start(QStringLiteral(LINESWEEP_PROGRAM), {s.command, "--csv"});
        ASSERT_TRUE(linesweep.waitForFinished(60000));
        const QByteArray expected = linesweep.readAllStandardOutput();
        ASSERT_GT(expected.count('\n'), 30) << s.command;

        auto* menu = chart(s.window)->findChild<QMenu*>("ChartMenu");
        ASSERT_NE(menu, nullptr) << s.window;
        QStringList texts;
        for (const QAction* action : menu->actions()) texts.append(action->text());
        // The menu's texts are pinned, with "" for the separator. The trigger below relies on
        // index 1 being the data save.
        EXPECT_EQ(texts, (QStringList{"Сохранить изображение…", "Сохранить данные…", "", "Показать всё"})) << s.window;
        // Each window saves to its own file in the temporary folder, for example Form2.csv, so one
        // window's file cannot stand in for another's.
        answer = folder.filePath(QString("%1.csv").arg(s.window));
        menu->actions().at(1)->trigger();
        QFile saved(answer);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << s.window;
        EXPECT_EQ(saved.readAll(), expected) << s.window;
    }
    EXPECT_TRUE(shown.isEmpty());
}

}  // namespace
