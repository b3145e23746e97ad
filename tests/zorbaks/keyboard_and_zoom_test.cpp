// Enter presses the focused button as Space does, Tab never stops on a
// chart, and the charts of Form3 to Form5 zoom while Form2's does not, the
// phase charts down to a span of a few doubles with their line in its place.
#include <QApplication>
#include <QImage>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include "tests/qtshared/chart_probe.h"
#include "tests/qtshared/line_probe.h"
#include "qtshared/memos/memo_box.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

class KeyboardAndZoomTest : public ZorbaksWindowTest {
protected:
    static void Press(const char* button, Qt::Key key) {
        auto* target = control<QPushButton>("Form1", button);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, key);
    }
    static qtshared::ZoomChartView* Chart(const char* windowName) {
        return control<qtshared::ZoomChartView>(windowName, "Chart1");
    }
};

TEST_F(KeyboardAndZoomTest, EnterAndSpacePressTheFocusedButton) {
    window("Form1")->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window("Form1")));
    Press("Button1", Qt::Key_Return);
    EXPECT_EQ(memo("Form1", "Memo1")->lines().size(), 101);  // the empty first line and 100 points
    Press("Button3", Qt::Key_Enter);
    const qsizetype oneRun = memo("Form1", "Memo2")->lines().size() - 1;
    EXPECT_GT(oneRun, 0);
    Press("Button3", Qt::Key_Space);
    EXPECT_EQ(memo("Form1", "Memo2")->lines().size(), 1 + 2 * oneRun);
    Press("Button2", Qt::Key_Return);
    EXPECT_TRUE(window("Form2")->isVisible());
    Press("Button6", Qt::Key_Enter);
    EXPECT_EQ(memo("Form1", "Memo1")->lines(), QStringList());
    EXPECT_TRUE(shown.isEmpty());
}

// Shift+Tab from the points field reaches the memos, and the memo with the
// focus shows it (a caret where typing would go), before and after a run.
TEST_F(KeyboardAndZoomTest, AMemoReachedByShiftTabShowsItHasTheFocus) {
    window("Form1")->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window("Form1")));
    for (bool afterRun : {false, true}) {
        if (afterRun) Press("Button1", Qt::Key_Return);
        edit("Edit17")->setFocus(Qt::TabFocusReason);
        for (const char* name : {"Memo2", "Memo1"}) {
            qtshared::MemoBox* box = memo("Form1", name);
            const QImage unfocused = box->grab().toImage();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_EQ(QApplication::focusWidget(), box) << name << " after run: " << afterRun;
            EXPECT_NE(box->grab().toImage(), unfocused) << name << " after run: " << afterRun;
        }
    }
}

TEST_F(KeyboardAndZoomTest, TabNeverStopsOnAChart) {
    for (const char* name : {"Form2", "Form3", "Form4", "Form5"}) {
        QWidget* chartWindow = window(name);
        chartWindow->show();
        chartWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(chartWindow)) << name;
        memo(name)->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 3; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), memo(name)) << name;
        }
        chartWindow->hide();
    }
}

TEST_F(KeyboardAndZoomTest, ChartsOfForm3ToForm5ZoomAndForm2sDoesNot) {
    click("Button1");
    click("Button3");
    const struct {
        const char* window;
        bool zooms;
    } charts[] = {{"Form2", false}, {"Form3", true}, {"Form4", true}, {"Form5", true}};
    for (const auto& chart : charts) {
        window(chart.window)->show();
        qtshared::ZoomChartView* view = Chart(chart.window);
        ASSERT_NE(view, nullptr) << chart.window;
        SettleChart(view);
        auto* x = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
        const QPair<double, double> fitted{x->min(), x->max()};
        const QRectF plot = view->chart()->plotArea();
        const QPoint from = view->mapFromScene(view->chart()->mapToScene(plot.center() - QPointF(100, 100)));
        const QPoint to = view->mapFromScene(view->chart()->mapToScene(plot.center() + QPointF(100, 100)));

        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(view->viewport(), to);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
        EXPECT_EQ(QPair(x->min(), x->max()) != fitted, chart.zooms) << chart.window;

        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, to);
        QTest::mouseMove(view->viewport(), from);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, from);
        EXPECT_EQ(QPair(x->min(), x->max()), fitted) << chart.window;
        window(chart.window)->hide();
    }
}

// Zoomed again and again into a drop of a phase chart, down to a span of a
// few doubles, the two phase windows draw the drop only inside the plot and
// where it runs between its two points, which end up 1e16 pixels away.
TEST_F(KeyboardAndZoomTest, ADeepZoomIntoAPhaseDropDrawsItOnlyWhereItRuns) {
    click("Button1");
    click("Button3");
    for (const char* name : {"Form3", "Form5"}) {
        window(name)->show();
        qtshared::ZoomChartView* view = Chart(name);
        SettleChart(view);
        const QList<QPointF> stored = points(name);
        qsizetype k = 0;
        while (k + 1 < stored.size() && !(stored[k + 1].y() < stored[k].y() - 3)) ++k;
        ASSERT_LT(k + 1, stored.size()) << name << ": no drop";
        // The caption in the title row is red in Form3.
        QRectF caption;
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item))
                caption = view->mapFromScene(text->sceneBoundingRect()).boundingRect();
        for (int zoom = 1; zoom <= 12; ++zoom) {
            // A box of 24 x 24 pixels around the drop at the plot's middle.
            const QLineF line = DrawnLineThrough(view, stored[k], stored[k + 1]);
            const QPointF middle = view->chart()->mapFromScene(view->mapToScene(line.p1().toPoint()));
            view->zoomInto(QRectF(middle - QPointF(12, 12), QSizeF(24, 24)));
            SettleChart(view);
            const QImage shown = view->grab().toImage();
            ExpectRedOnlyOnTheLine(shown, view->devicePixelRatioF(), view,
                                   DrawnLineThrough(view, stored[k], stored[k + 1]),
                                   std::string(name) + " after zoom " + std::to_string(zoom), caption);
        }
        const double span = ValueMax(view, Qt::Horizontal) - ValueMin(view, Qt::Horizontal);
        EXPECT_LT(span / ValueMax(view, Qt::Horizontal), 1e-14) << name << ": not a deep zoom";
        window(name)->hide();
    }
}

}  // namespace
