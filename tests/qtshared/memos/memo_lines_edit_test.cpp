// Inserting and removing lines among stored rows: the text comes out right
// and the rows that stay keep coming from the store.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>

#include <functional>

#include "qtshared/memos/memo_lines.h"
#include "qtshared/store/point_store.h"

namespace {

using qtshared::MemoLines;
using qtshared::PointColumn;
using qtshared::PointStore;

// The segments in short: "L2" two literal lines, "S3+4" store rows 3 … 6.
QString Layout(const MemoLines& memo) {
    QStringList parts;
    for (const qtshared::MemoSegment& s : memo.segments())
        parts.append(s.store ? QStringLiteral("S%1+%2").arg(s.first).arg(s.count)
                             : QStringLiteral("L%1").arg(s.lines.size()));
    return parts.join(u' ');
}

// One edit applied to the starting memo, with the lines and the Layout() string expected after it.
struct EditCase {
    const char* name;
    std::function<void(MemoLines&)> edit;
    QStringList lines;
    const char* layout;
};

// The memo starts as "top", then store rows 0 … 5 (amplitudes 10 … 15).
TEST(MemoLinesEdit, InsertsAndRemovesAroundStoredRows) {
    const EditCase cases[] = {
        {"insert inside a stored range",
         [](MemoLines& m) {
             m.insertLines(3, {"a", "b"});
         },
         {"top", "10", "11", "a", "b", "12", "13", "14", "15"},
         "L1 S0+2 L2 S2+4"},
        {"insert before the first line",
         [](MemoLines& m) { m.insertLines(0, {"a"}); },
         {"a", "top", "10", "11", "12", "13", "14", "15"},
         "L2 S0+6"},
        {"insert where literal lines end",
         [](MemoLines& m) { m.insertLines(1, {"a"}); },
         {"top", "a", "10", "11", "12", "13", "14", "15"},
         "L2 S0+6"},
        {"insert at the end",
         [](MemoLines& m) {
             // Index 7 equals the line count, so this appends; the trailing empty string is kept
             // as a line of its own.
             m.insertLines(7, {"a", ""});
         },
         {"top", "10", "11", "12", "13", "14", "15", "a", ""},
         "L1 S0+6 L2"},
        {"remove inside a stored range",
         [](MemoLines& m) { m.removeLines(3, 2); },
         {"top", "10", "11", "14", "15"},
         "L1 S0+2 S4+2"},
        {"remove the first stored rows with the literal line",
         [](MemoLines& m) { m.removeLines(0, 3); },
         {"12", "13", "14", "15"},
         "S2+4"},
        {"remove the last stored rows",
         [](MemoLines& m) { m.removeLines(5, 2); },
         {"top", "10", "11", "12", "13"},
         "L1 S0+4"},
        {"remove everything", [](MemoLines& m) { m.removeLines(0, 7); }, {}, ""},
        {"remove past the end takes what is there",
         [](MemoLines& m) { m.removeLines(6, 5); },
         {"top", "10", "11", "12", "13", "14"},
         "L1 S0+5"},
        {"removing inserted lines joins the range again",
         [](MemoLines& m) {
             // Inserting at 4 splits the range into S0+3 and S3+3; removing exactly those two
             // lines leaves contiguous rows, which join back into S0+6.
             m.insertLines(4, {"a", "b"});
             m.removeLines(4, 2);
         },
         {"top", "10", "11", "12", "13", "14", "15"},
         "L1 S0+6"},
        {"removing a stored run joins the literal lines around it",
         [](MemoLines& m) {
             m.insertLines(7, {"end"});
             m.removeLines(1, 6);
         },
         {"top", "end"},
         "L2"},
        {"a typed-over row removed with its neighbours",
         [](MemoLines& m) {
             m.replaceLine(3, "typed");
             m.removeLines(2, 3);
         },
         {"top", "10", "14", "15"},
         "L1 S0+1 S4+2"},
    };
    for (const EditCase& c : cases) {
        PointStore store;
        MemoLines memo;
        memo.setLines({"top"});
        memo.follow(&store, PointColumn::Amplitude);
        for (int k = 0; k < 6; ++k) store.append(k, 10 + k, 0);
        store.endRun();
        ASSERT_EQ(Layout(memo), "L1 S0+6") << c.name;

        c.edit(memo);
        EXPECT_EQ(memo.lines(), c.lines) << c.name;
        // rowCount must agree with lines() after every edit.
        EXPECT_EQ(memo.rowCount(), c.lines.size()) << c.name;
        EXPECT_EQ(Layout(memo), c.layout) << c.name;

        // The next run still goes after the last line.
        store.append(6, 16, 0);
        store.endRun();
        EXPECT_EQ(memo.lines(), c.lines + QStringList{"16"}) << c.name;
    }
}

// Views hear of exactly the lines that came and went.
TEST(MemoLinesEdit, TellsViewsWhichLinesChanged) {
    MemoLines memo;
    memo.setLines({"a", "b", "c"});
    // The spies record each rowsInserted and rowsRemoved signal with its arguments (parent, first,
    // last).
    QSignalSpy inserted(&memo, &MemoLines::rowsInserted);
    QSignalSpy removed(&memo, &MemoLines::rowsRemoved);
    memo.insertLines(1, {"x", "y"});
    memo.removeLines(2, 3);
    // An empty insert and a zero-count removal emit no signal, which the counts of one below
    // confirm.
    memo.insertLines(0, {});
    memo.removeLines(1, 0);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 2);
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(removed[0][2].toInt(), 4);
    EXPECT_EQ(memo.lines(), (QStringList{"a", "x"}));
}

}  // namespace
