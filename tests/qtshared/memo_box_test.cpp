#include <gtest/gtest.h>

#include <QTextCursor>

#include "memo_box.h"

namespace {

using qtshared::MemoBox;

struct AppendCase {
    const char* name;
    QStringList before;
    QStringList appended;
    QStringList after;
};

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
        ASSERT_EQ(memo.lines(), c.before) << c.name;
        memo.appendLines(c.appended);
        EXPECT_EQ(memo.lines(), c.after) << c.name;
    }
}

TEST(MemoBox, ClearedBoxHasNoLinesAndTakesSeveralAppends) {
    MemoBox memo;
    memo.setLines({"Memo1"});
    memo.clearLines();
    EXPECT_EQ(memo.lines(), QStringList());
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    memo.appendLines({"1"});
    memo.appendLines({"2", "3"});
    EXPECT_EQ(memo.lines(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(memo.toPlainText(), "1\n2\n3");
}

TEST(MemoBox, TypedTextCountsAsLines) {
    MemoBox memo;
    memo.clearLines();
    memo.textCursor().insertText("typed");
    EXPECT_EQ(memo.lines(), QStringList{"typed"});
    // Erasing everything by hand leaves a box without lines.
    memo.selectAll();
    memo.textCursor().removeSelectedText();
    EXPECT_EQ(memo.lines(), QStringList());
    memo.appendLines({"x"});
    EXPECT_EQ(memo.lines(), QStringList{"x"});
}

TEST(MemoBox, AppendingDoesNotFillTheUndoHistory) {
    MemoBox memo;
    memo.setLines({"a"});
    memo.appendLines({"b", "c"});
    EXPECT_FALSE(memo.document()->isUndoAvailable());
    EXPECT_TRUE(memo.document()->isUndoRedoEnabled());
}

}  // namespace
