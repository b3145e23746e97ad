// The buttons that open the chart windows, and closing a chart window.
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

using ChartWindowTest = ZorbaksWindowTest;

TEST_F(ChartWindowTest, ButtonsOpenTheirWindowAndClosingOnlyHidesIt) {
    click("Button1");
    click("Button3");
    const struct {
        const char* button;
        const char* window;
    } opens[] = {{"Button2", "Form2"}, {"Button5", "Form3"}, {"Button4", "Form4"}, {"Button7", "Form5"}};

    for (const auto& open : opens) {
        const QList<QPointF> points = ZorbaksWindowTest::points(open.window);
        const QStringList lines = memo(open.window)->lines();
        ASSERT_FALSE(points.isEmpty());
        QPointer<QWidget> chartWindow = window(open.window);

        click(open.button);
        EXPECT_TRUE(chartWindow->isVisible()) << open.window;
        click(open.button);  // already open: stays open, unchanged
        EXPECT_TRUE(chartWindow->isVisible()) << open.window;

        EXPECT_TRUE(chartWindow->close());
        ASSERT_FALSE(chartWindow.isNull()) << open.window;
        EXPECT_FALSE(chartWindow->isVisible()) << open.window;
        EXPECT_TRUE(window("Form1")->isVisible());

        click(open.button);
        EXPECT_TRUE(chartWindow->isVisible()) << open.window;
        EXPECT_EQ(ZorbaksWindowTest::points(open.window), points) << open.window;
        EXPECT_EQ(memo(open.window)->lines(), lines) << open.window;
    }
    EXPECT_FALSE(window("Form6")->isVisible());
    EXPECT_TRUE(shown.isEmpty());
}

// The program ends when its main window closes, open chart windows or not,
// and only then.
TEST_F(ChartWindowTest, ClosingTheMainWindowEndsTheProgramWhileChartsAreOpen) {
    click("Button2");
    click("Button7");
    bool runningAfterChartClosed = false;
    QObject steps;  // ends the timers below with the test
    QTimer::singleShot(0, &steps, [] { window("Form2")->close(); });
    QTimer::singleShot(50, &steps, [&] {
        runningAfterChartClosed = true;
        window("Form1")->close();
    });
    QTimer::singleShot(5000, &steps, [] { QCoreApplication::exit(1); });  // the program failed to end

    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(runningAfterChartClosed);
}

}  // namespace
