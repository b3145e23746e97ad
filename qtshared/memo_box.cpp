#include "memo_box.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace qtshared {

MemoBox::MemoBox(QWidget* parent) : QListView(parent), model_(new MemoLines(this)) {
    setModel(model_);
    // Every line has the font's height, so the view never measures a million rows.
    setUniformItemSizes(true);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setReadOnly(false);
}

void MemoBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

QString MemoBox::selectedText() const {
    // The selection as row intervals (Ctrl+A gives one), in order, joined.
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        if (range.isValid()) spans.emplace_back(range.top(), range.bottom());
    std::sort(spans.begin(), spans.end());
    qsizetype rows = 0;
    qsizetype next = 0;  // first row not yet counted
    for (const auto& [top, bottom] : spans) {
        rows += std::max<qsizetype>(0, bottom + 1 - std::max(top, next));
        next = std::max(next, bottom + 1);
    }
    QString text;
    text.reserve(rows * 20);  // a typical number line and its line break
    bool firstLine = true;
    next = 0;
    for (const auto& [top, bottom] : spans) {
        for (qsizetype row = std::max(top, next); row <= bottom; ++row) {
            if (!firstLine) text.append(u'\n');
            firstLine = false;
            model_->appendLineTo(row, text);
        }
        next = std::max(next, bottom + 1);
    }
    return text;
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedText());
        return;
    }
    QListView::keyPressEvent(event);
}

}  // namespace qtshared
