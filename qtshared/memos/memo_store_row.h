#pragma once
// The memo line that lists a given row of a point store, found through the
// memo's segments: literal lines (an initial empty line, a design's text)
// and ranges of store rows may stand in any order before it.
#include "qtshared/store/point_store.h"

namespace qtshared {

class MemoBox;
class MemoLines;

// The line listing `row` of `store`; -1 when the memo does not list it (the
// row was replaced by typed text, or the memo follows another store).
qsizetype MemoLineOfStoreRow(const MemoLines& lines, const PointStore* store, qsizetype row);

// Selects that line alone and scrolls it into view. False when the memo does
// not list the row (its line was edited): then no line is left selected.
bool SelectStoreRow(MemoBox& memo, const PointStore* store, qsizetype row);

}  // namespace qtshared
