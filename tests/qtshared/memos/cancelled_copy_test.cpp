// Copying many memo lines shows the progress dialog of a long run; cancelled,
// the copy leaves the clipboard as it was, and a cut leaves the lines.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "qtshared/app/calc_application.h"
#include "qtshared/app/run_progress.h"
#include "qtshared/memos/memo_box.h"
#include "qtshared/store/point_store.h"
#include "tests/qtshared/progress_probe.h"

namespace {

using namespace std::chrono_literals;

class CancelledCopyTest : public ::testing::Test {
protected:
    CancelledCopyTest() {
        qtshared::SetErrorPresenter([this](const QString& text, const QString&) { shown.append(text); });
        // With zero delays the progress dialog shows at once and events are processed during the
        // copy, so the timer below can run inside it.
        qtshared::SetRunProgressTiming({.showAfter = 0ms, .eventsEvery = 0ms});
        memo.followColumn(&store, qtshared::PointColumn::Frequency);
        // Line k holds 1e7 + 8259.9k: k = 0 gives 10000000 and k = 1 gives 10008259.9, the two
        // values checked at the end.
        for (int k = 0; k < kLines; ++k) store.append(1e7 + 8259.9 * k, 0, 0);
        store.endRun();
        memo.resize(200, 300);
        memo.show();
        // A known clipboard text, so a cancelled copy can be shown to leave it unchanged.
        QApplication::clipboard()->setText(QStringLiteral("on the clipboard before"));
    }
    ~CancelledCopyTest() override {
        qtshared::SetRunProgressTiming({});
        qtshared::SetErrorPresenter({});
    }

    static constexpr int kLines = 50000;
    qtshared::PointStore store;
    qtshared::MemoBox memo;
    QStringList shown;
};

TEST_F(CancelledCopyTest, ACancelledCopyOrCutLeavesTheClipboardAndTheLines) {
    // Copy and then cut go through the same cancellation and the same checks.
    for (const bool cut : {false, true}) {
        memo.selectAll();
        bool sawDialog = false;
        // This runs from the events processed during the copy. It checks the label and that
        // progress has started, then clicks the dialog's first push button to cancel.
        QTimer::singleShot(0, [&] {
            QProgressDialog* dialog = VisibleProgress();
            ASSERT_NE(dialog, nullptr);
            sawDialog = true;
            EXPECT_EQ(dialog->labelText(), "Копирование…");
            EXPECT_GT(dialog->value(), 0);
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        QTest::keyClick(&memo, cut ? Qt::Key_X : Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(sawDialog) << cut;
        EXPECT_EQ(VisibleProgress(), nullptr);
        EXPECT_EQ(QApplication::clipboard()->text(), "on the clipboard before") << cut;
        // A cancelled cut removes none of the 50000 lines.
        EXPECT_EQ(memo.lineCount(), kLines) << cut;
        EXPECT_TRUE(shown.isEmpty());
    }
    // Not cancelled, the copy puts every line on the clipboard.
    QTest::keyClick(&memo, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // 50000 lines joined by newlines give 49999 of them, with none after the last.
    EXPECT_EQ(copied.count(u'\n'), kLines - 1);
    EXPECT_TRUE(copied.startsWith("10000000\n10008259.9\n"));
}

}  // namespace
