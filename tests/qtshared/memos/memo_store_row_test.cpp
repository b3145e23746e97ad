// The memo line of a store row, found through the memo's segments, and
// selecting it.
#include "qtshared/memos/memo_store_row.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QScrollBar>

#include <functional>

#include "qtshared/memos/memo_box.h"
#include "qtshared/store/point_store.h"

namespace {

using qtshared::MemoBox;
using qtshared::MemoLineOfStoreRow;
using qtshared::PointColumn;
using qtshared::PointStore;

// Point k gets frequency from + k, amplitude k and phase -k, so an amplitude line for run index k
// reads k.
void DeliverRun(PointStore& store, int points, double from) {
    for (int k = 0; k < points; ++k) store.append(from + k, k, -k);
    store.endRun();
}

// Each case fills the memo, picks the store to query and gives a store row and the line expected
// for it, or -1 when no line lists that row.
struct Case {
    const char* name;
    std::function<void(MemoBox&, PointStore& store, PointStore& other)> fill;
    const PointStore* (*which)(PointStore& store, PointStore& other);
    qsizetype row;
    qsizetype line;
};

const PointStore* Store(PointStore& store, PointStore&) { return &store; }
const PointStore* Other(PointStore&, PointStore& other) { return &other; }

TEST(MemoLineOfStoreRow, CountsEveryLineBeforeTheRow) {
    const Case cases[] = {
        {"rows only",
         [](MemoBox& m, PointStore& s, PointStore&) {
             m.followColumn(&s, PointColumn::Amplitude);
             DeliverRun(s, 5, 0);
         },
         Store, 203, 3},
        {"after one empty line, second run",
         [](MemoBox& m, PointStore& s, PointStore&) {
             m.setLines({""});
             m.followColumn(&s, PointColumn::Phase);
             DeliverRun(s, 100, 0);
             DeliverRun(s, 5, 1000);
         },
         Store, 302, 103},
        {"literal lines between the ranges",
         [](MemoBox& m, PointStore& s, PointStore&) {
             m.setLines({"a", "b"});
             m.model()->appendRows(&s, PointColumn::Amplitude, 0, 3);
             m.appendLines({"c"});
             m.model()->appendRows(&s, PointColumn::Amplitude, 3, 2);
         },
         Store, 3, 6},
        {"two stores in one memo",
         [](MemoBox& m, PointStore& s, PointStore& o) {
             m.model()->appendRows(&s, PointColumn::Frequency, 0, 4);
             m.model()->appendRows(&o, PointColumn::Frequency, 0, 4);
         },
         Other, 1, 5},
        {"a store the memo does not list",
         [](MemoBox& m, PointStore& s, PointStore&) { m.model()->appendRows(&s, PointColumn::Frequency, 0, 4); }, Other,
         1, -1},
        {"a row past the listed ones",
         [](MemoBox& m, PointStore& s, PointStore&) { m.model()->appendRows(&s, PointColumn::Frequency, 0, 4); }, Store,
         4, -1},
        {"a row replaced by typed text",
         [](MemoBox& m, PointStore& s, PointStore&) {
             m.model()->appendRows(&s, PointColumn::Frequency, 0, 4);
             // A typed-over row no longer counts as listed, so the lookup gives -1.
             m.model()->replaceLine(2, "typed");
         },
         Store, 2, -1},
        {"the row after a replaced one",
         [](MemoBox& m, PointStore& s, PointStore&) {
             m.setLines({""});
             m.model()->appendRows(&s, PointColumn::Frequency, 0, 4);
             m.model()->replaceLine(2, "typed");
         },
         Store, 3, 4},
    };
    for (const Case& c : cases) {
        // Rows 0-199 delivered before the memo follows the store.
        PointStore store, other;
        DeliverRun(store, 200, 0);
        DeliverRun(other, 10, 0);
        MemoBox memo;
        // clearLines gives each case a memo with no lines before fill runs.
        memo.clearLines();
        c.fill(memo, store, other);
        EXPECT_EQ(MemoLineOfStoreRow(*memo.model(), c.which(store, other), c.row), c.line) << c.name;
    }
}

TEST(SelectStoreRow, SelectsTheLineAloneAndScrollsItIntoView) {
    PointStore store;
    MemoBox memo;
    // The height is too small for 1000 lines, so each selection must scroll its line into view.
    memo.resize(120, 100);
    memo.setLines({""});
    memo.followColumn(&store, PointColumn::Amplitude);
    DeliverRun(store, 1000, 0);
    memo.show();
    // Everything is selected first, so each SelectStoreRow must cut a large selection down to one
    // line.
    memo.selectAll();

    for (const qsizetype row : {700, 20, 999, 0}) {
        ASSERT_TRUE(qtshared::SelectStoreRow(memo, &store, row));
        const qsizetype line = row + 1;
        const QModelIndexList selected = memo.selectionModel()->selectedRows();
        ASSERT_EQ(selected.size(), 1) << row;
        EXPECT_EQ(selected[0].row(), line);
        EXPECT_EQ(memo.lines().at(line), QString::number(row)) << row;
        EXPECT_LE(memo.topLine(), line);
        // Together with the check above, the line must lie within the visible page, from topLine
        // to topLine plus the scroll bar's page step.
        EXPECT_LT(line, memo.topLine() + memo.verticalScrollBar()->pageStep());
    }
    // A row the memo does not list leaves no line selected: the old
    // selection would name another point.
    PointStore other;
    DeliverRun(other, 5, 0);
    EXPECT_FALSE(qtshared::SelectStoreRow(memo, &other, 2));
    EXPECT_EQ(memo.selectionModel()->selectedRows(), QModelIndexList());
}

// The point's line was typed over: no line lists it now, and the line
// selected before (another point's) does not stay selected as if it did.
TEST(SelectStoreRow, APointWhoseLineWasEditedLeavesNoLineSelected) {
    PointStore store;
    MemoBox memo;
    memo.setLines({""});
    memo.followColumn(&store, PointColumn::Amplitude);
    DeliverRun(store, 10, 0);
    ASSERT_TRUE(qtshared::SelectStoreRow(memo, &store, 3));
    memo.model()->replaceLine(5 + 1, "typed");

    EXPECT_FALSE(qtshared::SelectStoreRow(memo, &store, 5));
    EXPECT_EQ(memo.selectionModel()->selectedRows(), QModelIndexList());
    // Rows still listed are found as before, below the edited line too.
    ASSERT_TRUE(qtshared::SelectStoreRow(memo, &store, 7));
    EXPECT_EQ(memo.selectionModel()->selectedRows().value(0).row(), 7 + 1);
}

}  // namespace
