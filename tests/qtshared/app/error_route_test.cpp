#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <stdexcept>

#include "qtshared/app/calc_application.h"
#include "common/decimal_separator.h"
#include "common/errors.h"
#include "qtshared/app/handler_connection.h"
#include "qtshared/app/run_progress.h"
#include "tests/qtshared/locale_change.h"

namespace {

struct Shown {
    QString text;
    QString title;
};

// Collects what would have been shown, for the length of one test.
class ErrorRouteTest : public ::testing::Test {
protected:
    ErrorRouteTest() {
        qtshared::SetErrorPresenter([this](const QString& text, const QString& title) { shown.append({text, title}); });
    }
    ~ErrorRouteTest() override { qtshared::SetErrorPresenter({}); }

    QList<Shown> shown;
};

// A real mouse click: the error ends the handler where it runs, inside the
// button's release, and the button is not left pressed.
TEST_F(ErrorRouteTest, ErrorFromAClickedHandlerReachesTheBoxAndTheProgramGoesOn) {
    struct Window : QWidget {
        int clicks = 0;
        void Button1Click() {
            if (++clicks == 1) throw common::EOverflow();
        }
    } window;
    auto* button = new QPushButton("Расчет", &window);
    qtshared::ConnectHandler(button, &QPushButton::clicked, &window, &Window::Button1Click);
    window.show();

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Floating point overflow.");
    // The program file is qtshared.tests: its name up to the first ".", capitalised.
    EXPECT_EQ(shown[0].title, "Qtshared");
    EXPECT_FALSE(button->isDown());

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(window.clicks, 2);
    EXPECT_EQ(shown.size(), 1);
}

// A handler connected through the boundary never lets its error into Qt's
// signal dispatch: a programmatic click, which no event delivery surrounds,
// returns normally and the box shows the error.
TEST_F(ErrorRouteTest, AHandlerConnectionCatchesItsErrorWhereTheHandlerRuns) {
    struct Window : QWidget {
        int runs = 0;
        void Button1Click() {
            if (++runs == 1) throw common::EZeroDivide();
        }
    } window;
    auto* button = new QPushButton("Расчет", &window);
    qtshared::ConnectHandler(button, &QPushButton::clicked, &window, &Window::Button1Click);

    EXPECT_NO_THROW(button->click());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Floating point division by zero.");
    EXPECT_NO_THROW(button->click());
    EXPECT_EQ(window.runs, 2);
    EXPECT_EQ(shown.size(), 1);
}

// A run the user cancelled ends without a box, at the handler boundary and at
// the backstop alike.
TEST_F(ErrorRouteTest, ACancelledRunEndsQuietly) {
    struct Window : QWidget {
        int runs = 0;
        void Button1Click() {
            ++runs;
            throw qtshared::RunCancelled();
        }
    } window;
    auto* button = new QPushButton("Расчет", &window);
    qtshared::ConnectHandler(button, &QPushButton::clicked, &window, &Window::Button1Click);
    EXPECT_NO_THROW(button->click());
    EXPECT_NO_THROW(button->click());
    EXPECT_EQ(window.runs, 2);

    QObject target;
    QMetaObject::invokeMethod(
        &target, [] { throw qtshared::RunCancelled(); }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty());
}

// The backstop: an error that no handler boundary caught reaches notify().
TEST_F(ErrorRouteTest, QueuedCallsAndStandardErrorsTakeTheSameRoute) {
    QObject target;
    QMetaObject::invokeMethod(
        &target, [] { throw common::EConvertError(""); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &target, [] { throw std::runtime_error("bad things."); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &target, [] { throw std::bad_alloc(); }, Qt::QueuedConnection);
    bool ranAfter = false;
    QMetaObject::invokeMethod(
        &target, [&] { ranAfter = true; }, Qt::QueuedConnection);
    QCoreApplication::processEvents();

    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].text, "'' is not a valid floating point value.");
    EXPECT_EQ(shown[1].text, "bad things.");
    // Never a bare class name ("std::bad_alloc").
    EXPECT_EQ(shown[2].text, "Not enough memory to finish the command; everything done before it is kept.");
    EXPECT_TRUE(ranAfter);
}

TEST(ErrorBox, IsAModalStopBoxWithOneOkAndGivesTheFocusBack) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus();

    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::WindowModality modality = Qt::NonModal;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        modality = box->windowModality();
        box->button(QMessageBox::Ok)->click();
    });
    qtshared::ShowError(common::EZeroDivide());

    EXPECT_EQ(text, "Floating point division by zero.");
    EXPECT_EQ(title, "Qtshared");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == second; }));
}

// The classic bitmap face has glyphs for one size at one device pixel per
// pixel and 96 dpi only; on any other screen a scalable face stands in.
TEST(CalcApplication, UsesTheClassicFaceOnAScreenOfOnePixelPerPixelAt96Dpi) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    if (screen->devicePixelRatio() != 1.0 || qRound(screen->logicalDotsPerInchX()) != 96 ||
        qRound(screen->logicalDotsPerInchY()) != 96)
        GTEST_SKIP() << "the classic bitmap face is used only at one device pixel per pixel and 96 dpi; this screen "
                        "has "
                     << screen->devicePixelRatio() << " device pixels per pixel at " << screen->logicalDotsPerInchY()
                     << " dpi";
    EXPECT_EQ(QApplication::font().family(), "MS Sans Serif");
}

TEST(CalcApplication, UsesAnElevenPixelFontAndRereadsTheSeparatorOnLocaleChange) {
    EXPECT_EQ(QApplication::font().pixelSize(), 11);

    common::SetDecimalSeparator(',');
    AnnounceLocaleChangeToC();
    EXPECT_EQ(common::DecimalSeparator(), '.');
    common::LoadDecimalSeparatorFromLocale();
}

}  // namespace
