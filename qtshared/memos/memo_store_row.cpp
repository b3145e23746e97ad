#include "qtshared/memos/memo_store_row.h"

#include "qtshared/memos/memo_box.h"
#include "qtshared/memos/memo_lines.h"

#include <QItemSelectionModel>

namespace qtshared {

qsizetype MemoLineOfStoreRow(const MemoLines& lines, const PointStore* store, qsizetype row) {
    if (!store || row < 0) return -1;
    qsizetype start = 0;  // the memo line of the segment's first entry
    for (const MemoSegment& segment : lines.segments()) {
        if (segment.store == store && row >= segment.first && row < segment.first + segment.count)
            return start + (row - segment.first);
        start += segment.size();
    }
    return -1;
}

bool SelectStoreRow(MemoBox& memo, const PointStore* store, qsizetype row) {
    const qsizetype line = MemoLineOfStoreRow(*memo.model(), store, row);
    if (line < 0) {
        // A selection left standing would point at another row than the one named.
        memo.selectionModel()->clearSelection();
        return false;
    }
    memo.selectLine(line);
    return true;
}

}  // namespace qtshared
