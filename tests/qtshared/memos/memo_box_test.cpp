/*
 * Exercises MemoBox, a text box that shows its lines as rows of a model. The tests cover setting,
 * appending, clearing and editing lines, copying the selection, keyboard editing through a child
 * QLineEdit, and lines that list a PointStore column. The first namespace checks line operations
 * through lines(), model() and selectionModel(). The second shows the widget, drives it with QTest
 * and links a store through followColumn; points appear as lines once endRun() closes their run.
 * Each test builds its own memo, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <QItemSelectionModel>

#include <QLineEdit>
#include <QTest>

#include <initializer_list>

#include "qtshared/memos/memo_box.h"
#include "qtshared/store/point_store.h"
#include "common/sweep.h"

namespace {

using qtshared::MemoBox;

// One table row: the lines set first, the lines appended and the lines expected afterwards; name
// labels the failure output.
struct AppendCase {
    const char* name;
    QStringList before;
    QStringList appended;
    QStringList after;
};

// The cases show that appendLines never merges into a trailing empty line: {""} plus {"a", "b"}
// gives three lines, and appending an empty list leaves the lines as they were.
TEST(MemoBox, AppendsAfterTheLastLine) {
    const AppendCase cases[] = {
        {"no lines", {}, {"a", "b"}, {"a", "b"}},
        {"one empty line", {""}, {"a", "b"}, {"", "a", "b"}},
        {"empty line into no lines", {}, {""}, {""}},
        {"after text", {"Memo1"}, {"6400000000"}, {"Memo1", "6400000000"}},
        {"after a trailing empty line", {"a", ""}, {"b"}, {"a", "", "b"}},
        {"empty lines kept", {"a"}, {"", ""}, {"a", "", ""}},
        {"nothing appended", {""}, {}, {""}},
    };
    for (const AppendCase& c : cases) {
        MemoBox memo;
        memo.setLines(c.before);
        // Asserting the set lines first keeps a failure in setLines from being reported as an
        // append failure.
        ASSERT_EQ(memo.lines(), c.before) << c.name;
        memo.appendLines(c.appended);
        EXPECT_EQ(memo.lines(), c.after) << c.name;
    }
}

TEST(MemoBox, ClearedBoxHasNoLinesAndTakesSeveralAppends) {
    MemoBox memo;
    memo.setPlainText("Memo1");  // as a design gives it
    EXPECT_EQ(memo.lines(), QStringList{"Memo1"});
    // Clearing leaves zero model rows rather than one empty line, so the first append lands at row
    // 0.
    memo.clearLines();
    EXPECT_EQ(memo.lines(), QStringList());
    EXPECT_EQ(memo.model()->rowCount(), 0);
    memo.appendLines({"1"});
    memo.appendLines({"2", "3"});
    EXPECT_EQ(memo.lines(), (QStringList{"1", "2", "3"}));
    // plainText joins the lines with '\n' and adds no trailing newline.
    EXPECT_EQ(memo.plainText(), "1\n2\n3");
}

TEST(MemoBox, EditedLinesStayUntilReplaced) {
    MemoBox memo;
    memo.setLines({"a", "b"});
    // An edit through the model's EditRole changes what lines() returns, and the later append
    // keeps the typed text.
    memo.model()->setData(memo.model()->index(1, 0), "typed", Qt::EditRole);
    EXPECT_EQ(memo.lines(), (QStringList{"a", "typed"}));
    memo.appendLines({"c"});
    EXPECT_EQ(memo.lines(), (QStringList{"a", "typed", "c"}));

    // Read-only mode is checked through the view's edit triggers, which setReadOnly turns off.
    EXPECT_NE(memo.editTriggers(), QAbstractItemView::NoEditTriggers);
    memo.setReadOnly(true);
    EXPECT_EQ(memo.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(MemoBox, CopiesTheSelectedLinesInOrder) {
    MemoBox memo;
    memo.setLines({"10", "20", "30", "40"});
    QItemSelectionModel* selection = memo.selectionModel();
    // Rows selected out of order, 2 before 0, still copy top to bottom joined by '\n'.
    selection->select(memo.model()->index(2, 0), QItemSelectionModel::Select);
    selection->select(memo.model()->index(0, 0), QItemSelectionModel::Select);
    EXPECT_EQ(memo.selectedText(), "10\n30");
    memo.selectAll();
    EXPECT_EQ(memo.selectedText(), "10\n20\n30\n40");
}

}  // namespace

namespace {

using qtshared::PointColumn;
using qtshared::PointStore;

// Appends each point's frequency, amplitude and phase, then closes the run with endRun so the
// points come through as one run.
void AppendRun(PointStore& store, std::initializer_list<common::SweepPoint> points) {
    for (const common::SweepPoint& p : points) store.append(p.frequency, p.amplitude, p.phase);
    store.endRun();
}

// An open line editor is the visible QLineEdit child; returns nullptr when none is visible, which
// the tests read as no line open.
QLineEdit* OpenEditor(const MemoBox& memo) {
    for (QLineEdit* editor : memo.findChildren<QLineEdit*>())
        if (editor->isVisible()) return editor;
    return nullptr;
}

TEST(MemoBox, TypingReplacesTheCurrentLineAndEscapeKeepsIt) {
    MemoBox memo;
    memo.setLines({"a", "b", "c"});
    // Size and show() give the viewport real geometry, so a click at lineHeight() + 2 falls on row
    // 1, "b".
    memo.resize(172, 200);
    memo.show();
    QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(5, memo.lineHeight() + 2));
    EXPECT_EQ(memo.selectedText(), "b");

    // A digit key on the selected line opens the editor with that digit in place of the line's
    // text, so "4" then "2" give "42".
    QTest::keyClick(&memo, Qt::Key_4);
    QLineEdit* editor = OpenEditor(memo);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "2");
    // Enter keeps the text and opens a new line after it; Esc takes that
    // line away again.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(memo.lines(), (QStringList{"a", "42", "", "c"}));
    editor = OpenEditor(memo);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(memo.lines(), (QStringList{"a", "42", "c"}));
    EXPECT_EQ(OpenEditor(memo), nullptr);

    QTest::keyClick(&memo, Qt::Key_F2);  // edits the line as it stands
    editor = OpenEditor(memo);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), "42");
    QTest::keyClicks(editor, "x");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(memo.lines(), (QStringList{"a", "42", "c"}));

    // In read-only mode a printable key opens no editor.
    memo.setReadOnly(true);
    QTest::keyClick(&memo, Qt::Key_5);
    EXPECT_EQ(OpenEditor(memo), nullptr);
    // Shift+Down extends the selection; copying works read-only too.
    QTest::keyClick(&memo, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(memo.selectedText(), "42\nc");
}

// Lines that list a store's column, among literal lines the design or the
// user put there.
TEST(MemoBox, StoredRowsSitAmongLiteralLinesThatStayInPlace) {
    PointStore store;
    MemoBox memo;
    memo.setLines({""});
    memo.followColumn(&store, PointColumn::Amplitude);
    // The tiny amplitude comes out with an uppercase E exponent, and both rows go after the empty
    // literal line already there.
    AppendRun(store, {{1, 0.5, 0}, {2, 2.48103697159026e-5, 0}});
    // The literal line sits between two runs; the next run's "-7" is appended after it, not next
    // to the earlier stored rows.
    memo.appendLines({"typed"});
    AppendRun(store, {{3, -7, 0}});
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.5", "2.48103697159026E-5", "typed", "-7"}));

    // Typing over a stored row makes that one line literal; its neighbours
    // still come from the store.
    memo.model()->setData(memo.model()->index(2), "mine", Qt::EditRole);
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.5", "mine", "typed", "-7"}));
    // Typing over row 2 splits the first stored range around a literal line. The next run only
    // lengthens the last range, so the count is still five afterwards.
    EXPECT_EQ(memo.model()->segments().size(), 5u);
    AppendRun(store, {{5, 9, 0}, {6, 10, 0}, {7, 11, 0}});  // extends the last stored range
    EXPECT_EQ(memo.model()->segments().size(), 5u);
    memo.model()->setData(memo.model()->index(4), "first", Qt::EditRole);  // the range's first row
    memo.model()->setData(memo.model()->index(7), "last", Qt::EditRole);   // and its last
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.5", "mine", "typed", "first", "9", "10", "last"}));
    memo.model()->setData(memo.model()->index(5), "ten", Qt::EditRole);
    memo.model()->setData(memo.model()->index(6), "11", Qt::EditRole);
    EXPECT_EQ(memo.lines(), (QStringList{"", "0.5", "mine", "typed", "first", "ten", "11", "last"}));
    // No segment may be left with zero lines once every row of a stored range has been typed over.
    for (const qtshared::MemoSegment& segment : memo.model()->segments()) EXPECT_GT(segment.size(), 0);

    memo.selectAll();
    EXPECT_EQ(memo.selectedText(), "\n0.5\nmine\ntyped\nfirst\nten\n11\nlast");

    // Emptying the store takes its rows out and leaves the literal lines.
    store.clear();
    // Only "0.5" was still a stored row, so clearing the store removes just that line; "11" stays
    // because it was typed text.
    EXPECT_EQ(memo.lines(), (QStringList{"", "mine", "typed", "first", "ten", "11", "last"}));
    AppendRun(store, {{4, 8, 0}});
    // After the store is cleared, the new run's row still goes after the last line.
    EXPECT_EQ(memo.lines(), (QStringList{"", "mine", "typed", "first", "ten", "11", "last", "8"}));
}

TEST(MemoBox, CopiesAMillionStoredLinesInOneGo) {
    PointStore store;
    MemoBox memo;
    memo.followColumn(&store, PointColumn::Frequency);
    // k = 0 and k = 1 give "10000000" and "10008259.9", the start the test expects in the copied
    // text.
    constexpr int kLines = 1000000;
    for (int k = 0; k < kLines; ++k) store.append(1e7 + 8259.9 * k, 0, 0);
    store.endRun();
    ASSERT_EQ(memo.lineCount(), kLines);
    memo.selectAll();
    const QString text = memo.selectedText();
    // n lines joined by '\n' contain n - 1 separators.
    EXPECT_EQ(text.count(u'\n'), kLines - 1);
    EXPECT_TRUE(text.startsWith("10000000\n10008259.9\n")) << text.left(40).toStdString();
    // The copied text must end with the same text that line() gives for the last row.
    EXPECT_TRUE(text.endsWith("\n" + memo.model()->line(kLines - 1)));
}

}  // namespace
