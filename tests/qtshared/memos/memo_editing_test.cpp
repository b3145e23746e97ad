// Editing a memo as a text box: the line editor with its caret, Enter, cut,
// paste and delete, and a read-only memo that only selects and copies.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "qtshared/memos/memo_box.h"
#include "qtshared/store/point_store.h"

namespace {

using qtshared::MemoBox;
using qtshared::PointColumn;
using qtshared::PointStore;

// Per line, "s" where it comes from the store, "l" where it is literal text.
QString Kinds(const MemoBox& memo) {
    QString kinds;
    for (const qtshared::MemoSegment& s : memo.model()->segments()) kinds += QString(s.size(), s.store ? u's' : u'l');
    return kinds;
}

// A shown memo of one empty line and then stored amplitudes, as a chart
// window's memo is after a run.
class MemoEditingTest : public ::testing::Test {
protected:
    MemoEditingTest() {
        memo.setLines({""});
        memo.followColumn(&store, PointColumn::Amplitude);
        for (double amplitude : {0.00591785839701665, 0.25, -7.5, 1e-7}) store.append(1, amplitude, 0);
        store.endRun();
        memo.resize(172, 300);
        memo.show();
        memo.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&memo));
        QApplication::clipboard()->clear();
    }

    QPoint lineCentre(int row) const { return QPoint(20, row * memo.lineHeight() + memo.lineHeight() / 2); }
    void clickLine(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, modifiers, lineCentre(row));
    }
    QLineEdit* editor() const { return memo.lineEditor(); }

    PointStore store;
    MemoBox memo;
};

const QStringList kStart{"", "0.00591785839701665", "0.25", "-7.5", "1E-7"};

// Part of a number, selected in the line editor and copied with Ctrl+C; the
// line stays a stored row. Read-only memos open the line for this as well.
TEST_F(MemoEditingTest, PartOfANumberIsSelectedAndCopiedInTheLineEditor) {
    const struct {
        const char* name;
        bool readOnly;
        bool byDoubleClick;
    } cases[] = {{"F2", false, false},
                 {"double-click", false, true},
                 {"read-only F2", true, false},
                 {"read-only double-click", true, true}};
    for (const auto& c : cases) {
        memo.setReadOnly(c.readOnly);
        clickLine(1);
        if (c.byDoubleClick)
            QTest::mouseDClick(memo.viewport(), Qt::LeftButton, {}, lineCentre(1));
        else
            QTest::keyClick(&memo, Qt::Key_F2);
        ASSERT_NE(editor(), nullptr) << c.name;
        EXPECT_EQ(editor()->text(), "0.00591785839701665") << c.name;
        EXPECT_EQ(editor()->isReadOnly(), c.readOnly) << c.name;
        EXPECT_TRUE(editor()->hasFocus()) << c.name;

        QTest::keyClick(editor(), Qt::Key_Home);
        QTest::keyClick(editor(), Qt::Key_Right);
        QTest::keyClick(editor(), Qt::Key_Right);
        for (int k = 0; k < 6; ++k) QTest::keyClick(editor(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(editor(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "005917") << c.name;

        QTest::keyClick(editor(), Qt::Key_Escape);
        EXPECT_EQ(editor(), nullptr) << c.name;
        EXPECT_EQ(memo.lines(), kStart) << c.name;
        EXPECT_EQ(Kinds(memo), "lssss") << c.name;
    }
}

// Enter on a line opens a new line after it; Enter in the editor keeps the
// text and goes on to a new line, splitting the text at the caret; Esc takes
// back a line that Enter made empty.
TEST_F(MemoEditingTest, EnterStartsANewLineAfterTheCurrentOne) {
    clickLine(2);
    QTest::keyClick(&memo, Qt::Key_Return);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(memo.currentLine(), 3);
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.00591785839701665", "0.25", "", "-7.5", "1E-7"}));
    QTest::keyClicks(editor(), "12345");
    QTest::keyClick(editor(), Qt::Key_Left);
    QTest::keyClick(editor(), Qt::Key_Left);
    QTest::keyClick(editor(), Qt::Key_Enter);  // the keypad's
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "45");
    EXPECT_EQ(editor()->cursorPosition(), 0);
    QTest::keyClick(editor(), Qt::Key_End);
    QTest::keyClick(editor(), Qt::Key_Return);
    QTest::keyClicks(editor(), "x");
    QTest::keyClick(editor(), Qt::Key_Escape);  // a line Enter made: dropped with its text
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.00591785839701665", "0.25", "123", "45", "-7.5", "1E-7"}));
    EXPECT_EQ(Kinds(memo), "lssllss");
    EXPECT_EQ(memo.currentLine(), 4);
}

// Typing over a selected line replaces it, as typing over selected text
// does; on the current line left unselected it adds to the line's end.
TEST_F(MemoEditingTest, TypingReplacesASelectedLineAndAddsToAnUnselectedOne) {
    clickLine(3);
    QTest::keyClicks(&memo, "9");
    QTest::keyClick(editor(), Qt::Key_Up);  // leaves the line, keeping it
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(memo.currentLine(), 2);
    clickLine(2, Qt::ControlModifier);  // unselects the current line
    EXPECT_FALSE(memo.hasSelection());
    QTest::keyClicks(&memo, "5");
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "0.255");
    editor()->clearFocus();  // focus elsewhere keeps the text too
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.00591785839701665", "0.255", "9", "1E-7"}));
    EXPECT_EQ(Kinds(memo), "lslls");
}

// An empty memo (as after a reset) takes typing as its first line.
TEST_F(MemoEditingTest, TypingIntoAnEmptyMemoStartsItsFirstLine) {
    memo.clearLines();
    QTest::keyClicks(&memo, "7");
    ASSERT_NE(editor(), nullptr);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(memo.lines(), (QStringList{"7", ""}));
    QTest::keyClick(editor(), Qt::Key_Escape);
    EXPECT_EQ(memo.lines(), QStringList{"7"});
    store.append(2, 3, 0);
    store.endRun();
    EXPECT_EQ(memo.lines(), (QStringList{"7", "3"}));
}

// Ctrl+V puts the clipboard's lines after the current line, stored rows
// around them untouched; in the line editor it replaces the selected text,
// the text after it going with the last pasted line.
TEST_F(MemoEditingTest, PasteInsertsTheClipboardsLines) {
    clickLine(1);
    QApplication::clipboard()->setText("p\r\nq\n");
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.00591785839701665", "p", "q", "0.25", "-7.5", "1E-7"}));
    EXPECT_EQ(Kinds(memo), "lsllsss");
    EXPECT_EQ(memo.currentLine(), 3);
    QApplication::clipboard()->setText("r");
    QTest::keyClick(&memo, Qt::Key_Insert, Qt::ShiftModifier);  // a paste again, after the pasted lines
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.00591785839701665", "p", "q", "r", "0.25", "-7.5", "1E-7"}));

    clickLine(5);
    QTest::keyClick(&memo, Qt::Key_F2);
    editor()->setSelection(1, 2);  // "0[.2]5"
    QApplication::clipboard()->setText("A\nB\nC");
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), "C5");
    EXPECT_EQ(editor()->cursorPosition(), 1);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(memo.lines(),
              (QStringList{"", "0.00591785839701665", "p", "q", "r", "0A", "B", "C", "5", "-7.5", "1E-7"}));
    EXPECT_EQ(Kinds(memo), "lslllllllss");
}

// Cut and Delete take out the selected lines (several ranges at once); a
// paste at the gap brings cut lines back.
TEST_F(MemoEditingTest, CutAndDeleteRemoveTheSelectedLines) {
    clickLine(1);
    clickLine(2, Qt::ShiftModifier);
    clickLine(4, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0.00591785839701665\n0.25\n1E-7");
    EXPECT_EQ(memo.lines(), (QStringList{"", "-7.5"}));
    EXPECT_EQ(Kinds(memo), "ls");
    EXPECT_EQ(memo.currentLine(), 0);
    EXPECT_FALSE(memo.hasSelection());
    QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.00591785839701665", "0.25", "1E-7", "-7.5"}));

    QTest::keyClick(&memo, Qt::Key_Down);
    QTest::keyClick(&memo, Qt::Key_Delete);
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.00591785839701665", "0.25", "1E-7"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "0.00591785839701665\n0.25\n1E-7");
    memo.selectAll();
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.lines(), QStringList());

    // Inside the editor they work on its selected text only.
    memo.setLines({"12345"});
    clickLine(0);
    QTest::keyClick(&memo, Qt::Key_F2);
    editor()->setSelection(0, 2);
    QTest::keyClick(editor(), Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(editor(), Qt::Key_Delete);
    QTest::keyClick(editor(), Qt::Key_End);
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    EXPECT_EQ(memo.lines(), (QStringList{"45", ""}));
}

// A read-only memo changes under no key and no command.
TEST_F(MemoEditingTest, ReadOnlyMemoRefusesEveryEdit) {
    memo.setReadOnly(true);
    QApplication::clipboard()->setText("pasted");
    clickLine(2);
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"typing", Qt::Key_7, {}},
                {"Enter", Qt::Key_Return, {}},
                {"Delete", Qt::Key_Delete, {}},
                {"Backspace", Qt::Key_Backspace, {}},
                {"cut", Qt::Key_X, Qt::ControlModifier},
                {"paste", Qt::Key_V, Qt::ControlModifier}};
    for (const auto& k : keys) {
        QTest::keyClick(&memo, k.key, k.modifiers);
        EXPECT_EQ(memo.lines(), kStart) << k.name;
        EXPECT_EQ(editor(), nullptr) << k.name;
    }
    memo.cut();
    memo.paste();
    memo.deleteSelection();
    memo.startNewLine();
    EXPECT_EQ(memo.lines(), kStart);
    EXPECT_EQ(QApplication::clipboard()->text(), "pasted");

    // The open line takes no typing and no paste; Enter closes it.
    QTest::keyClick(&memo, Qt::Key_F2);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), "9");
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor()->text(), "0.25");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(memo.lines(), kStart);
    EXPECT_EQ(Kinds(memo), "lssss");
}

}  // namespace
