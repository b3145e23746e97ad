/*
 * A list model over an ordered vector of segments, each holding either literal text lines or a run
 * of rows from one column of a point store. starts_ keeps the running total of segment sizes, and
 * recount rebuilds it after every change to the segment list; locate uses it to turn a line number
 * into a segment and an offset. Edits split stored ranges so that only the rows they touch become
 * literal text, and removals join segments that end up side by side. Each change sits between the
 * matching begin/end model notifications, so views see the old line count before it and the new
 * one after.
 */
#include "qtshared/memos/memo_lines.h"

#include <algorithm>

#include "qtshared/app/format_general_qstring.h"

namespace qtshared {

// Binary search over every start except the final total. Example: sizes 3 and 5 give starts_
// {0,3,8}; row 4 finds 3 as the last start not above it, so segment 1, offset 1. The row must lie
// in [0, lineCount()); an empty memo has no segment to return.
MemoLines::Place MemoLines::locate(qsizetype row) const {
    // starts_ is ascending; the segment is the last one starting at or before row.
    const auto after = std::upper_bound(starts_.begin(), starts_.end() - 1, row);
    const auto segment = static_cast<std::size_t>(after - starts_.begin() - 1);
    return {segment, row - starts_[segment]};
}

void MemoLines::recount() {
    // Example: segments of 3 and 5 lines give {0,3,8}, whose last entry is lineCount(); no
    // segments leave {0}.
    starts_.assign(1, 0);
    starts_.reserve(segments_.size() + 1);
    for (const MemoSegment& segment : segments_) starts_.push_back(starts_.back() + segment.size());
}

QString MemoLines::line(qsizetype row) const {
    const Place place = locate(row);
    const MemoSegment& segment = segments_[place.segment];
    // Stored rows are formatted again on each call, and nothing is cached.
    if (!segment.store) return segment.lines.at(place.offset);
    return FormatGeneralQString(segment.store->value(segment.column, segment.first + place.offset));
}

void MemoLines::appendLineTo(qsizetype row, QString& out) const {
    const Place place = locate(row);
    const MemoSegment& segment = segments_[place.segment];
    if (!segment.store)
        out.append(segment.lines.at(place.offset));
    else
        AppendFormatGeneral(out, segment.store->value(segment.column, segment.first + place.offset));
}

// Formats every stored row, so the cost grows with the whole memo.
QStringList MemoLines::lines() const {
    QStringList result;
    result.reserve(lineCount());
    for (qsizetype row = 0; row < lineCount(); ++row) result.append(line(row));
    return result;
}

void MemoLines::setLines(const QStringList& lines) {
    // The whole content changes, so a model reset is used instead of row notifications. An empty
    // list leaves no segment at all, which differs from a single empty line.
    beginResetModel();
    segments_.clear();
    if (!lines.isEmpty()) segments_.push_back({.lines = lines});
    recount();
    endResetModel();
}

void MemoLines::append(const QStringList& lines) {
    if (lines.isEmpty()) return;
    // The old end is taken before the change because beginInsertRows needs it. Example: 4 lines
    // plus 2 new ones announce rows 4 to 5.
    const qsizetype first = lineCount();
    beginInsertRows({}, static_cast<int>(first), static_cast<int>(first + lines.size() - 1));
    if (!segments_.empty() && !segments_.back().store)
        segments_.back().lines += lines;
    else
        segments_.push_back({.lines = lines});
    recount();
    endInsertRows();
}

void MemoLines::appendRows(const PointStore* store, PointColumn column, qsizetype first, qsizetype count) {
    if (count <= 0) return;
    const qsizetype firstLine = lineCount();
    beginInsertRows({}, static_cast<int>(firstLine), static_cast<int>(firstLine + count - 1));
    MemoSegment* last = segments_.empty() ? nullptr : &segments_.back();
    // Example: a last segment with first=10, count=5 and new rows from 10 with count 3 grows to
    // count 8. Anything else starts a new segment.
    if (last && last->store == store && last->column == column && last->first + last->count == first)
        last->count += count;
    else
        segments_.push_back({.store = store, .column = column, .first = first, .count = count, .lines = {}});
    recount();
    endInsertRows();
}

void MemoLines::follow(const PointStore* store, PointColumn column) {
    // The connections use this model as context, so they end when the model is destroyed. On
    // destruction the store pointer is only compared, never used to read the store.
    connect(store, &PointStore::rowsAppended, this,
            [this, store, column](qsizetype first, qsizetype count) { appendRows(store, column, first, count); });
    connect(store, &PointStore::cleared, this, [this, store] { dropRowsOf(store); });
    connect(store, &QObject::destroyed, this, [this, store] { dropRowsOf(store); });
}

void MemoLines::dropRowsOf(const PointStore* store) {
    // When the store has no rows here, the method returns early so views keep their selection and
    // scroll. A reset is used because the store's ranges may be scattered.
    if (std::none_of(segments_.begin(), segments_.end(), [store](const MemoSegment& s) { return s.store == store; }))
        return;
    beginResetModel();
    std::erase_if(segments_, [store](const MemoSegment& s) { return s.store == store; });
    recount();
    endResetModel();
}

void MemoLines::replaceLine(qsizetype row, const QString& text) {
    const Place place = locate(row);
    MemoSegment& segment = segments_[place.segment];
    if (!segment.store) {
        segment.lines[place.offset] = text;
    } else {
        // Split the range around the row: [before] [the text] [after].
        MemoSegment after = segment;
        after.first = segment.first + place.offset + 1;
        after.count = segment.count - place.offset - 1;
        segment.count = place.offset;
        const auto at = segments_.begin() + static_cast<std::ptrdiff_t>(place.segment);
        auto next = segments_.insert(at + 1, MemoSegment{.lines = {text}});
        if (after.count > 0) segments_.insert(next + 1, after);
        // Indexed again because the inserts can move the vector and leave the reference segment
        // dangling. A leading part of length 0, which happens when offset is 0, is erased.
        if (segments_[place.segment].count == 0)
            segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(place.segment));
        recount();
    }
    // One line is still one line, so dataChanged is enough even though the segments were split.
    const QModelIndex changed = index(static_cast<int>(row));
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void MemoLines::insertLines(qsizetype row, const QStringList& lines) {
    if (lines.isEmpty()) return;
    row = std::clamp<qsizetype>(row, 0, lineCount());
    beginInsertRows({}, static_cast<int>(row), static_cast<int>(row + lines.size() - 1));
    // Past the end, the place is one past the last segment with offset 0, so at becomes end().
    const Place place = row < lineCount() ? locate(row) : Place{segments_.size(), 0};
    const auto at = segments_.begin() + static_cast<std::ptrdiff_t>(place.segment);
    // Taken before any insert. The only branch that uses it inserts nothing, so the pointer stays
    // valid.
    MemoSegment* before = place.offset == 0 && place.segment > 0 ? &segments_[place.segment - 1] : nullptr;
    if (at != segments_.end() && !at->store) {
        // Room first, then the texts: no copy of the lines already there.
        at->lines.insert(place.offset, lines.size(), QString());
        std::copy(lines.begin(), lines.end(), at->lines.begin() + place.offset);
    } else if (place.offset == 0 && before && !before->store) {
        before->lines += lines;  // at the end of the literal lines in front
    } else if (place.offset == 0) {
        segments_.insert(at, MemoSegment{.lines = lines});
    } else {
        // Split the range around the place: [before] [the lines] [after].
        MemoSegment after = *at;
        after.first += place.offset;
        after.count -= place.offset;
        at->count = place.offset;
        const auto inserted = segments_.insert(at + 1, MemoSegment{.lines = lines});
        // at is invalid after the first insert, so the returned iterator is used.
        segments_.insert(inserted + 1, after);
    }
    recount();
    endInsertRows();
}

void MemoLines::removeLines(qsizetype first, qsizetype count) {
    // The range is clamped to the lines that exist, and a count of zero or less returns before any
    // notification.
    first = std::clamp<qsizetype>(first, 0, lineCount());
    count = std::min(count, lineCount() - first);
    if (count <= 0) return;
    beginRemoveRows({}, static_cast<int>(first), static_cast<int>(first + count - 1));
    const Place place = locate(first);
    std::size_t segment = place.segment;
    qsizetype offset = place.offset;
    // After the first segment, the removal goes on from the start of the next segment. Segment
    // indices stay valid because an insert is followed at once by break.
    for (qsizetype left = count; left > 0; ++segment, offset = 0) {
        MemoSegment& s = segments_[segment];
        const qsizetype taken = std::min(left, s.size() - offset);
        left -= taken;
        if (!s.store) {
            s.lines.remove(offset, taken);
        } else if (offset == 0) {
            s.first += taken;
            s.count -= taken;
        } else if (offset + taken == s.count) {
            s.count -= taken;
        } else {
            // Rows taken from inside one range: [before] [after].
            MemoSegment after = s;
            after.first += offset + taken;
            after.count -= offset + taken;
            s.count = offset;
            segments_.insert(segments_.begin() + static_cast<std::ptrdiff_t>(segment) + 1, after);
            break;
        }
    }
    // Segments emptied by the loop are left in place for joinNeighbours to drop.
    joinNeighbours();
    recount();
    endRemoveRows();
}

// Drops emptied segments and joins those that a removal made neighbours:
// literal lines with literal lines, a store range with the one that goes on
// where it ends.
void MemoLines::joinNeighbours() {
    // Example: literal ["a"], an emptied range and literal ["b"] become one segment ["a","b"].
    // Ranges 0 to 3 and 3 to 5 of the same store and column become one range of 5 rows.
    std::erase_if(segments_, [](const MemoSegment& s) { return s.size() == 0; });
    std::vector<MemoSegment> joined;
    joined.reserve(segments_.size());
    for (MemoSegment& s : segments_) {
        MemoSegment* last = joined.empty() ? nullptr : &joined.back();
        if (last && !last->store && !s.store)
            last->lines += std::move(s.lines);
        else if (last && s.store && last->store == s.store && last->column == s.column &&
                 last->first + last->count == s.first)
            last->count += s.count;
        else
            joined.push_back(std::move(s));
    }
    segments_ = std::move(joined);
}

int MemoLines::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root has rows. The count is narrowed to int, the row type
    // Qt uses.
    return parent.isValid() ? 0 : static_cast<int>(lineCount());
}

QVariant MemoLines::data(const QModelIndex& index, int role) const {
    // Display and edit return the same text, so an edit starts from what is shown.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return line(index.row());
}

bool MemoLines::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    // Any accepted edit turns a stored row into a literal line, even when the text is unchanged.
    replaceLine(index.row(), value.toString());
    return true;
}

Qt::ItemFlags MemoLines::flags(const QModelIndex& index) const {
    // Editable is added to the default flags so that views send edits through setData.
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

}  // namespace qtshared
