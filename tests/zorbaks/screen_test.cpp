// The windows on every screen: the text at the screen's scale, every window
// inside the screen with every control in reach (Form3 too, whose designed
// place lies beyond the screen's top-left corner), a focus that shows, and a
// curve of one point that shows. The same tests run scaled by 1.5 and 2 and
// on a 1024 x 768 screen.
#include <QChartView>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>

#include "tests/qtshared/screen_checks.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

using ZorbaksScreenTest = ZorbaksWindowTest;

struct DesignedWindow {
    const char* name;
    QPoint topLeft;
    QSize size;
};
constexpr DesignedWindow kShownWindows[] = {{"Form1", {192, 31}, {935, 538}},
                                            {"Form2", {28, 168}, {910, 461}},
                                            {"Form3", {-34, -5}, {893, 453}},
                                            {"Form4", {41, 135}, {966, 454}},
                                            {"Form5", {97, 90}, {932, 453}}};

void ShowAll() {
    for (const DesignedWindow& designed : kShownWindows) {
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(designed.name)) window = top;
        ASSERT_NE(window, nullptr) << designed.name;
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window)) << designed.name;
    }
    QApplication::processEvents();  // the first painting, when the frame is known
}

TEST_F(ZorbaksScreenTest, TextIsDrawnAtTheScreensScaleAndFitsEveryControl) {
    ShowAll();
    for (const DesignedWindow& designed : kShownWindows) {
        ExpectTextDrawnAtTheScreensScale(*window(designed.name));
        ExpectCaptionsFit(*window(designed.name));
    }
}

TEST_F(ZorbaksScreenTest, EveryWindowOpensInsideTheScreenWithEveryControlInReach) {
    ShowAll();
    for (const DesignedWindow& designed : kShownWindows) {
        SCOPED_TRACE(designed.name);
        ExpectInsideTheScreen(*window(designed.name), designed.topLeft, designed.size);
        ExpectEveryControlReachable(*window(designed.name));
    }
    // Form3's designed place lies beyond the screen's top-left corner: it
    // opens against that corner instead, its axis labels in view.
    EXPECT_EQ(window("Form3")->frameGeometry().topLeft(), window("Form3")->screen()->availableGeometry().topLeft());
}

// A memo with the focus shows a frame: far more pixels change than a caret's column.
TEST_F(ZorbaksScreenTest, AMemoWithTheFocusShowsAFrame) {
    for (const char* name : {"Memo1", "Memo2"})
        EXPECT_GT(PixelsChangedByFocus(*window("Form1"), *memo("Form1", name), *edit("Edit17")),
                  2 * memo("Form1", name)->height())
            << name;
}

// A run of one point (point count 1) draws it in the series' colour inside the plot.
TEST_F(ZorbaksScreenTest, ACurveOfOnePointShowsAsAMark) {
    setText("Edit17", "1");
    click("Button1");
    auto* view = control<QChartView>("Form2", "Chart1");
    window("Form2")->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window("Form2")));
    ASSERT_EQ(series("Form2")->count(), 1);
    const QColor colour = series("Form2")->pen().color();
    const QImage shown = view->grab().toImage();
    const qreal scale = shown.devicePixelRatio();
    const QRectF inView = view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea())).boundingRect();
    const QRectF plot(inView.topLeft() * scale, inView.size() * scale);
    int drawn = 0;
    for (int y = qCeil(plot.top()) + 2; y < plot.bottom() - 2; ++y)
        for (int x = qCeil(plot.left()) + 2; x < plot.right() - 2; ++x) drawn += shown.pixelColor(x, y) == colour;
    EXPECT_GE(drawn, 9);
}

}  // namespace
