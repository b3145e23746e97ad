// The keyboard as the users of the window expect it: Enter presses the
// focused button as Space does, and Tab never stops on a chart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "tests/mirtal/mirtal_window_fixture.h"

namespace {

// The window active, as the keyboard needs it.
class KeyboardTest : public MirtalWindowTest {
protected:
    KeyboardTest() {
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void press(const char* button, Qt::Key key) {
        auto* target = child<QPushButton>(button);
        target->setFocus(Qt::TabFocusReason);
        QTest::keyClick(target, key);
    }
};

TEST_F(KeyboardTest, EnterAndSpacePressTheFocusedButton) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        enterWorkedExample();
        child<qtshared::MemoBox>("Memo2")->setLines({"Memo2"});
        press("Button1", key);
        EXPECT_EQ(child<qtshared::MemoBox>("Memo2")->lines().value(0), "0.00591785839701665") << key;

        press("Button2", key);
        EXPECT_EQ(child<QLineEdit>("Edit1")->text(), "") << key;
    }
    // Errors take the application's route as with the mouse.
    press("Button1", Qt::Key_Return);
    EXPECT_EQ(errors, QStringList{"'' is not a valid floating point value."});
    EXPECT_TRUE(form.isVisible());
    press("BitBtn1", Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
}

// The window opens on the first control of its tab order: Enter at once
// presses "Расчет".
TEST_F(KeyboardTest, TheWindowOpensWithTheFocusOnTheCalculateButton) {
    ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>("Button1"));
    enterWorkedExample();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(child<qtshared::MemoBox>("Memo2")->lines().value(0), "0.00591785839701665");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
}

TEST_F(KeyboardTest, TabNeverStopsOnAChart) {
    child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("TabSheet2"));
    for (const char* sheet : {"TabSheet3", "TabSheet4"}) {
        child<QTabWidget>("PageControl2")->setCurrentWidget(child<QWidget>(sheet));
        child<QTabWidget>("PageControl1")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        for (int k = 0; k < 12; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            visited.append(focus->objectName());
            EXPECT_EQ(qobject_cast<QChartView*>(focus), nullptr)
                << sheet << ": Tab reached " << visited.join(", ").toStdString();
        }
    }
}

}  // namespace
