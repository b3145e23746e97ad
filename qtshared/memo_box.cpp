#include "memo_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <algorithm>

namespace qtshared {

void MemoLines::setLines(const QStringList& lines) {
    beginResetModel();
    lines_ = lines;
    endResetModel();
}

void MemoLines::append(const QStringList& lines) {
    if (lines.isEmpty()) return;
    beginInsertRows({}, static_cast<int>(lines_.size()), static_cast<int>(lines_.size() + lines.size() - 1));
    lines_ += lines;
    endInsertRows();
}

int MemoLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant MemoLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return lines_.at(index.row());
}

bool MemoLines::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    lines_[index.row()] = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags MemoLines::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}

MemoBox::MemoBox(QWidget* parent) : QListView(parent), model_(new MemoLines(this)) {
    setModel(model_);
    // Every line has the font's height, so the view never measures a million rows.
    setUniformItemSizes(true);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setReadOnly(false);
}

void MemoBox::setLines(const QStringList& lines) { model_->setLines(lines); }

void MemoBox::appendLines(const QStringList& lines) { model_->append(lines); }

void MemoBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

QString MemoBox::selectedText() const {
    QModelIndexList selected = selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList text;
    text.reserve(selected.size());
    for (const QModelIndex& index : selected) text.append(model_->lines().at(index.row()));
    return text.join(u'\n');
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedText());
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace qtshared
