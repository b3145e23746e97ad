// Windows inside the screen: the frame moves just enough to lie inside the
// available area, and a window smaller than its design scrolls its controls,
// which keep their places and sizes.
#include "qtshared/app/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

namespace {

using qtshared::PlaceInside;

TEST(PlaceInside, MovesTheFrameJustEnoughToLieInsideTheArea) {
    const QRect screen(0, 0, 1024, 768);
    const struct {
        const char* name;
        QRect frame;
        QPoint placed;
    } kCases[] = {
        {"inside stays", {28, 168, 918, 488}, {28, 168}},
        {"beyond the right edge by a little", {192, 31, 943, 565}, {81, 31}},
        {"touching the edges stays", {0, 0, 1024, 768}, {0, 0}},
        {"beyond the top-left corner", {-34, -5, 901, 480}, {0, 0}},
        {"beyond the right edge", {300, 100, 800, 400}, {224, 100}},
        {"beyond the bottom edge", {10, 600, 300, 400}, {10, 368}},
        {"beyond the bottom-right corner", {900, 700, 200, 100}, {824, 668}},
        {"wider than the area", {-50, 20, 1300, 300}, {0, 20}},
        {"taller than the area", {40, 300, 300, 900}, {40, 0}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(PlaceInside(c.frame, screen).topLeft(), c.placed) << c.name;
        EXPECT_EQ(PlaceInside(c.frame, screen).size(), c.frame.size()) << c.name;
    }
    // An area that does not start at the origin (a panel on the left, a second screen).
    EXPECT_EQ(PlaceInside(QRect(-34, -5, 901, 480), QRect(1024, 30, 1280, 994)).topLeft(), QPoint(1024, 30));
}

// A window of absolutely placed controls, as the designs are, small enough
// for the test screen at every scale (400 x 300 at a scale of 2).
struct DesignedWindow {
    QWidget window;
    QPushButton* nearCorner = new QPushButton(QStringLiteral("A"), &window);
    QPushButton* farCorner = new QPushButton(QStringLiteral("B"), &window);

    DesignedWindow() {
        window.resize(360, 240);
        nearCorner->setGeometry(10, 10, 70, 23);
        farCorner->setGeometry(280, 210, 70, 23);
        qtshared::KeepOnScreen(window);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QScrollArea* area() const { return window.findChild<QScrollArea*>(); }
};

TEST(KeepOnScreen, AtItsDesignedSizeNothingChanges) {
    DesignedWindow designed;
    ASSERT_NE(designed.area(), nullptr);
    ASSERT_TRUE(designed.window.screen()->availableGeometry().contains(designed.window.frameGeometry()))
        << "the designed window must fit the screen";
    EXPECT_EQ(designed.window.size(), QSize(360, 240));
    EXPECT_FALSE(designed.area()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(designed.area()->verticalScrollBar()->isVisible());
    EXPECT_EQ(designed.farCorner->mapTo(&designed.window, QPoint(0, 0)), QPoint(280, 210));
    EXPECT_EQ(designed.farCorner->size(), QSize(70, 23));
    EXPECT_EQ(designed.window.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(designed.area()->focusPolicy(), Qt::NoFocus);
}

TEST(KeepOnScreen, ShrunkTheWindowScrollsToEveryControl) {
    DesignedWindow designed;
    designed.window.resize(180, 120);
    QApplication::processEvents();
    EXPECT_TRUE(designed.area()->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(designed.area()->verticalScrollBar()->isVisible());
    EXPECT_EQ(designed.farCorner->geometry(), QRect(280, 210, 70, 23));
    designed.area()->horizontalScrollBar()->setValue(designed.area()->horizontalScrollBar()->maximum());
    designed.area()->verticalScrollBar()->setValue(designed.area()->verticalScrollBar()->maximum());
    const QRect shown(designed.farCorner->mapTo(designed.area()->viewport(), QPoint(0, 0)), designed.farCorner->size());
    EXPECT_TRUE(designed.area()->viewport()->rect().contains(shown));
}

}  // namespace
