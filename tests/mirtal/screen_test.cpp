// The window on every screen: the text at the screen's scale, the window
// inside the screen with every control in reach, and a focus that shows.
// The same tests run scaled by 1.5 and 2 and on a 1024 x 768 screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "mirtal/form1.h"
#include "qtshared/memos/memo_box.h"
#include "tests/qtshared/screen_checks.h"

namespace {

class MirtalScreenTest : public ::testing::Test {
protected:
    MirtalScreenTest() {
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    template <class T>
    T* child(const char* name) {
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    mirtal::TForm1 form;
};

TEST_F(MirtalScreenTest, TextIsDrawnAtTheScreensScaleAndFitsEveryControl) {
    auto* pages = child<QTabWidget>("PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        ExpectTextDrawnAtTheScreensScale(form);
        ExpectCaptionsFit(form);
    }
}

TEST_F(MirtalScreenTest, TheWindowOpensInsideTheScreenWithEveryControlInReach) {
    ExpectInsideTheScreen(form, QPoint(239, 87), QSize(656, 460));
    ExpectEveryControlReachable(form);
}

// The tab bar, a flagged field and a memo each show a frame in the highlight
// colour with the focus: far more pixels change than a caret's column.
TEST_F(MirtalScreenTest, TheControlWithTheFocusShowsAFrame) {
    auto* pages = child<QTabWidget>("PageControl1");
    auto* edit = child<QLineEdit>("Edit1");
    edit->setText("x");  // flagged: the calculation would not take it
    EXPECT_NE(edit->palette().color(QPalette::Base), form.palette().color(QPalette::Base));
    struct Target {
        int page;
        QWidget* control;
    };
    for (const Target& target : {Target{0, pages->tabBar()}, Target{0, edit}, Target{2, child<QWidget>("Memo1")}}) {
        pages->setCurrentIndex(target.page);
        QWidget* elsewhere =
            target.page == 0 ? static_cast<QWidget*>(child<QPushButton>("Button1")) : child<QWidget>("Memo2");
        const int caret = target.control->height();
        EXPECT_GT(PixelsChangedByFocus(form, *target.control, *elsewhere), 2 * caret)
            << target.control->objectName().toStdString();
    }
}

}  // namespace
