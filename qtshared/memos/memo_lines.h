#pragma once
// The lines of one memo as a list model: a sequence of segments, each either
// literal text lines or a range of rows of a point store's column. Stored
// rows become text (FormatGeneral) only when a view asks for them, so a
// million lines cost no more than the store that already holds the numbers.
#include <QAbstractListModel>
#include <QStringList>

#include <vector>

#include "qtshared/store/point_store.h"

namespace qtshared {

struct MemoSegment {
    const PointStore* store = nullptr;  // nullptr: the literal lines below
    PointColumn column = PointColumn::Frequency;
    qsizetype first = 0;  // first store row
    qsizetype count = 0;  // store rows
    QStringList lines;    // literal lines
    qsizetype size() const { return store ? count : lines.size(); }
};

class MemoLines : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    qsizetype lineCount() const { return starts_.back(); }
    QString line(qsizetype row) const;
    // Appends line `row` to `out` without a QString of its own.
    void appendLineTo(qsizetype row, QString& out) const;
    // Every line as text: for tests and small memos.
    QStringList lines() const;
    const std::vector<MemoSegment>& segments() const { return segments_; }

    // One empty line ({""}) and no line at all ({}) are different states: a
    // memo holding one empty line receives appended lines after it.
    void setLines(const QStringList& lines);
    void append(const QStringList& lines);
    // Appends `count` rows of a store column from row `first`, extending the
    // last segment when it ends where they begin.
    void appendRows(const PointStore* store, PointColumn column, qsizetype first, qsizetype count);
    // From now on appends the rows of each run the store delivers; when the
    // store is cleared or destroyed, its rows leave the memo and literal lines
    // stay where they are.
    void follow(const PointStore* store, PointColumn column);
    // Replaces one line with literal text; a stored row becomes a literal line.
    void replaceLine(qsizetype row, const QString& text);
    // Inserts literal lines before line `row` (lineCount(): at the end). A
    // stored range around that place is split in two; its rows stay stored.
    void insertLines(qsizetype row, const QStringList& lines);
    // Removes `count` lines from line `first` on. A stored range loses only
    // the rows taken out; what is left of it stays stored.
    void removeLines(qsizetype first, qsizetype count);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Place {
        std::size_t segment;
        qsizetype offset;
    };
    Place locate(qsizetype row) const;
    void recount();
    void dropRowsOf(const PointStore* store);
    void joinNeighbours();

    std::vector<MemoSegment> segments_;
    std::vector<qsizetype> starts_ = {0};  // first line of each segment, then the line count
};

}  // namespace qtshared
