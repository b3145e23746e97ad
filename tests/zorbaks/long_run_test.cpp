// A long run shows its progress and can be cancelled: what was delivered
// before the cancel stays, with linesweep's digits; what the user pressed
// meanwhile is dropped; a short run shows no dialog.
#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include "qtshared/app/run_progress.h"
#include "tests/calculations/sweep_jobs.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"
#include "tests/qtshared/progress_probe.h"

namespace {

using namespace std::chrono_literals;

// linesweep's frequency and amplitude columns for the coaxial defaults.
struct Columns {
    QStringList frequencies, amplitudes;
};

Columns LinesweepCoaxial(const char* points) {
    QProcess program;
    program.start(QStringLiteral(LINESWEEP_PROGRAM), {"coaxial", "--points", points});
    EXPECT_TRUE(program.waitForFinished(60000));
    Columns out;
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype k = 6; k < lines.size(); ++k) {
        const QStringList fields = lines[k].split(u'\t');
        out.frequencies.append(fields.value(0));
        out.amplitudes.append(fields.value(1));
    }
    return out;
}

// Counts the progress dialogs shown while it lives.
struct ProgressShows : QObject {
    ProgressShows() { qApp->installEventFilter(this); }
    ~ProgressShows() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QProgressDialog*>(watched)) ++count;
        return false;
    }
    int count = 0;
};

class LongRunTest : public ZorbaksWindowTest {
protected:
    ~LongRunTest() override { qtshared::SetRunProgressTiming({}); }

    // Runs the coaxial column as if it were long: the dialog shows at the
    // first check, and `during` runs when the windows first take their events.
    void runShowingProgress(const std::function<void()>& during) {
        qtshared::SetRunProgressTiming({.showAfter = 0ms, .eventsEvery = 0ms});
        bool called = false;
        QTimer::singleShot(0, [&] {
            called = true;
            during();
        });
        control<QPushButton>("Form1", "Button1")->click();
        EXPECT_TRUE(called);
        EXPECT_EQ(VisibleProgress(), nullptr);
    }
    qsizetype coaxialLines() { return memo("Form1", "Memo1")->lineCount(); }
};

// On the window's thread alone (20,000 points), and in blocks on two threads
// (100,000 points), where the run is cancelled between blocks.
TEST_F(LongRunTest, ACancelledRunKeepsExactlyThePointsBeforeTheCancel) {
    for (const char* count : {"20000", "100000"}) {
        SCOPED_TRACE(count);
        const SweepJobs two(2);
        const Columns expected = LinesweepCoaxial(count);
        ASSERT_GT(expected.frequencies.size(), 10000);
        const struct {
            const char* how;
            std::function<void(QProgressDialog*)> cancel;
        } ways[] = {
            {"Отмена",
             [](QProgressDialog* dialog) {
                 auto* button = dialog->findChild<QPushButton*>();
                 ASSERT_NE(button, nullptr);
                 EXPECT_EQ(button->text(), "Отмена");
                 QTest::mouseClick(button, Qt::LeftButton);
             }},
            {"Esc", [](QProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
            {"Esc in the main window", [](QProgressDialog*) { QTest::keyClick(window("Form1"), Qt::Key_Escape); }},
        };
        for (const auto& way : ways) {
            windows.form1->findChild<QPushButton*>("Button6")->click();
            setText("Edit17", count);
            runShowingProgress([&] {
                QProgressDialog* dialog = VisibleProgress();
                ASSERT_NE(dialog, nullptr) << way.how;
                EXPECT_GT(dialog->value(), 0) << way.how;
                way.cancel(dialog);
            });
            EXPECT_TRUE(shown.isEmpty()) << way.how;
            // The reset left the memos without lines.
            const QStringList frequencies = memo("Form1", "Memo1")->lines();
            const QStringList amplitudes = memo("Form2")->lines();
            ASSERT_GT(frequencies.size(), 0) << way.how;
            ASSERT_LT(frequencies.size(), expected.frequencies.size()) << way.how;
            // (Compared whole, not printed: the lists are long.)
            EXPECT_TRUE(frequencies == expected.frequencies.mid(0, frequencies.size())) << way.how;
            EXPECT_TRUE(amplitudes == expected.amplitudes.mid(0, frequencies.size())) << way.how;
            EXPECT_EQ(points("Form2").size(), frequencies.size()) << way.how;
        }
    }
}

TEST_F(LongRunTest, ClosingTheMainWindowCancelsTheRun) {
    setText("Edit17", "20000");
    runShowingProgress([&] { window("Form1")->close(); });
    EXPECT_FALSE(window("Form1")->isVisible());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_GT(coaxialLines(), 1);
    EXPECT_LT(coaxialLines(), 10000);
}

// A click on "Расчитать" and the space key on it, as the window system
// queues them: to the main window's native window, at the button.
void QueueTwoPresses(QPushButton* button) {
    QWindow* native = button->window()->windowHandle();
    ASSERT_NE(native, nullptr);
    const QPointF at = button->mapTo(button->window(), button->rect().center());
    const QPointF global = button->mapToGlobal(button->rect().center());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            native, new QMouseEvent(type, at, global, Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    button->setFocus();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        QCoreApplication::postEvent(native, new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
}

TEST_F(LongRunTest, InputQueuedDuringARunIsNotReplayed) {
    auto* button1 = control<QPushButton>("Form1", "Button1");
    window("Form1")->activateWindow();
    setText("Edit17", "3000");
    runShowingProgress([&] { QueueTwoPresses(button1); });
    QCoreApplication::processEvents();
    const qsizetype oneRun = coaxialLines() - 1;
    ASSERT_GT(oneRun, 2000);

    // The same presses outside a run do start runs: one each.
    qtshared::SetRunProgressTiming({});
    QueueTwoPresses(button1);
    QCoreApplication::processEvents();
    EXPECT_EQ(coaxialLines() - 1, 3 * oneRun);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(LongRunTest, AShortRunShowsNoProgress) {
    const ProgressShows shows;
    click("Button1");
    click("Button3");
    EXPECT_EQ(shows.count, 0);
    EXPECT_EQ(coaxialLines(), 1 + 100);
}

}  // namespace
