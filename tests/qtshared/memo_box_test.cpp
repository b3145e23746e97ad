/*
 * Checks MemoBox as a list of lines. It covers setting, appending and clearing lines, its
 * plain-text form, edits made through its item model, read-only mode and the text of a selection.
 */
#include <gtest/gtest.h>

#include <QItemSelectionModel>

#include "memo_box.h"

namespace {

using qtshared::MemoBox;

// One table row: a name for failure messages, the lines set, the lines appended and the lines
// expected.
struct AppendCase {
    const char* name;
    QStringList before;
    QStringList appended;
    QStringList after;
};

TEST(MemoBox, AppendsAfterTheLastLine) {
    // The cases separate a box with no lines from a box holding one empty line: appending to the
    // latter keeps that empty line, and appending nothing changes nothing.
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
        // Checked first so that a failure below lies in appendLines, not setLines.
        ASSERT_EQ(memo.lines(), c.before) << c.name;
        memo.appendLines(c.appended);
        EXPECT_EQ(memo.lines(), c.after) << c.name;
    }
}

TEST(MemoBox, ClearedBoxHasNoLinesAndTakesSeveralAppends) {
    MemoBox memo;
    // Plain text set directly counts as one line.
    memo.setPlainText("Memo1");  // as a design gives it
    EXPECT_EQ(memo.lines(), QStringList{"Memo1"});
    memo.clearLines();
    EXPECT_EQ(memo.lines(), QStringList());
    EXPECT_EQ(memo.model()->rowCount(), 0);
    memo.appendLines({"1"});
    memo.appendLines({"2", "3"});
    EXPECT_EQ(memo.lines(), (QStringList{"1", "2", "3"}));
    // Lines are joined by newlines with no newline after the last.
    EXPECT_EQ(memo.plainText(), "1\n2\n3");
}

TEST(MemoBox, EditedLinesStayUntilReplaced) {
    MemoBox memo;
    memo.setLines({"a", "b"});
    // An edit made through the model in column 0 shows in lines() and survives a later append.
    memo.model()->setData(memo.model()->index(1, 0), "typed", Qt::EditRole);
    EXPECT_EQ(memo.lines(), (QStringList{"a", "typed"}));
    memo.appendLines({"c"});
    EXPECT_EQ(memo.lines(), (QStringList{"a", "typed", "c"}));

    // Setting the box read-only switches off editing by turning the view's edit triggers to none.
    EXPECT_NE(memo.editTriggers(), QAbstractItemView::NoEditTriggers);
    memo.setReadOnly(true);
    EXPECT_EQ(memo.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST(MemoBox, CopiesTheSelectedLinesInOrder) {
    MemoBox memo;
    memo.setLines({"10", "20", "30", "40"});
    QItemSelectionModel* selection = memo.selectionModel();
    // Row 2 is selected before row 0, yet the copied text comes out in row order.
    selection->select(memo.model()->index(2, 0), QItemSelectionModel::Select);
    selection->select(memo.model()->index(0, 0), QItemSelectionModel::Select);
    EXPECT_EQ(memo.selectedText(), "10\n30");
    memo.selectAll();
    EXPECT_EQ(memo.selectedText(), "10\n20\n30\n40");
}

}  // namespace
