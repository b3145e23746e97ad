/*
 * Shows a memo's lines in a scroll area whose vertical scroll bar counts lines, not pixels. Its
 * value is the top line and its page step is how many lines fit, so painting and hit tests are
 * arithmetic on row numbers. The model's signals keep the scroll range, the current line, the
 * anchor and the edited row in step with insertions, removals and resets. Keys, clicks and drags
 * go through setCurrent, which clamps the row, updates the selection model and scrolls the row
 * into view; editing keys are handed to the line editor methods.
 */
#include "qtshared/memos/memo_box.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <utility>
#include <vector>

#include "qtshared/app/long_task.h"

namespace qtshared {
namespace {

// Model indexes and scroll bar values take int rows; this narrows a line number to that type.
int Row(qsizetype row) { return static_cast<int>(row); }

}  // namespace

MemoBox::MemoBox(QWidget* parent)
    : QAbstractScrollArea(parent), model_(new MemoLines(this)), selection_(new QItemSelectionModel(model_, this)) {
    // Strong focus lets the box take keys after both Tab and a click.
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar's units are lines, so one step scrolls exactly one line.
    verticalScrollBar()->setSingleStep(1);
    const auto changed = [this] {
        updateScrollRange();
        viewport()->update();
    };
    connect(model_, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model_, &QAbstractItemModel::dataChanged, this, changed);
    // The editor closes before a reset without writing its text back, since its row may not exist
    // afterwards.
    connect(model_, &QAbstractItemModel::modelAboutToBeReset, this, &MemoBox::closeEditor);
    connect(model_, &QAbstractItemModel::modelReset, this, [this, changed] {
        // After a reset no line is current and Shift has no anchor, so typing then starts a first
        // line.
        current_ = anchor_ = -1;
        changed();
    });
    followRowChanges();
    connect(selection_, &QItemSelectionModel::selectionChanged, viewport(), qOverload<>(&QWidget::update));
    // An empty memo still gets a valid range of 0 to 0.
    updateScrollRange();
}

// The current line, the anchor and the edited line move with the lines
// inserted or removed before them.
void MemoBox::followRowChanges() {
    connect(model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        for (qsizetype* row : {&current_, &anchor_, &editedRow_})
            if (*row >= first) *row += last - first + 1;
    });
    connect(model_, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
        // An editor over a removed row is closed, not finished, so its text is never written to a
        // row that is gone.
        if (editor_ && editedRow_ >= first && editedRow_ <= last) closeEditor();
    });
    connect(model_, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first, int last) {
        // Example: removing rows 3 to 6 turns 8 into 4 and 5 into 2, while -1 stays -1.
        for (qsizetype* row : {&current_, &anchor_, &editedRow_}) {
            if (*row > last)
                *row -= last - first + 1;
            else if (*row >= first)
                *row = first - 1;  // the line before the gap
        }
    });
}

void MemoBox::followColumn(const PointStore* store, PointColumn column) {
    model_->follow(store, column);
    // QPointer becomes null when the store is destroyed, which is how followedStore() reports a
    // vanished store.
    followedStore_ = store;
}

void MemoBox::setReadOnly(bool readOnly) {
    // readOnly_ still holds the old mode here, so a box becoming read-only keeps the text typed so
    // far.
    finishEditing(true);
    readOnly_ = readOnly;
}

QAbstractItemView::EditTriggers MemoBox::editTriggers() const {
    return readOnly_ ? QAbstractItemView::NoEditTriggers
                     : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed;
}

// The pitch of a list view's text rows in this font.
int MemoBox::lineHeight() const { return fontMetrics().height(); }

qsizetype MemoBox::lineAt(QPoint point) const {
    // Negative y is rejected first, because integer division rounds toward zero and would map y =
    // -5 to the top line.
    if (point.y() < 0) return -1;
    const qsizetype row = topLine() + point.y() / lineHeight();
    return row < lineCount() ? row : -1;
}

void MemoBox::updateScrollRange() {
    const int visible = std::max(1, viewport()->height() / lineHeight());
    verticalScrollBar()->setPageStep(visible);
    verticalScrollBar()->setRange(0, static_cast<int>(std::max<qsizetype>(0, lineCount() - visible)));
}

void MemoBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

// The editor sits at a fixed pixel position, so any scroll finishes it, keeping its text; dx and
// dy are unused because painting recomputes from topLine.
void MemoBox::scrollContentsBy(int, int) {
    finishEditing(true);
    viewport()->update();
}

void MemoBox::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const int height = lineHeight();
    const int width = viewport()->width();
    const qsizetype top = topLine();
    // The +1 draws the partly visible line at the bottom: a 400-pixel viewport with 16-pixel lines
    // draws 26 lines.
    const qsizetype end = std::min(lineCount(), top + viewport()->height() / height + 1);
    const QPalette::ColorGroup group = isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    for (qsizetype row = top; row < end; ++row) {
        const QRect rect(0, Row(row - top) * height, width, height);
        const bool selected = selection_->isRowSelected(Row(row), QModelIndex());
        if (selected) painter.fillRect(rect, palette().brush(group, QPalette::Highlight));
        painter.setPen(palette().color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(rect.adjusted(kTextMargin, 0, -kTextMargin, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         model_->line(row));
        // The focus frame marks the current line only while the box has focus.
        if (row == current_ && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect;
            focus.backgroundColor = palette().color(group, selected ? QPalette::Highlight : QPalette::Base);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    drawCaret(painter);
}

// Where typing goes, as a text box shows it with its caret: at the end of the
// current line when it is not selected (typing adds to it), at the start of
// the first line when there is no current line (typing starts a line there).
// A selected current line shows the focus by its frame.
void MemoBox::drawCaret(QPainter& painter) const {
    // The open line editor draws its own caret, and an unfocused box shows none.
    if (!hasFocus() || editor_) return;
    qsizetype row = 0;
    int x = kTextMargin;
    if (current_ >= 0) {
        if (selection_->isRowSelected(Row(current_), QModelIndex())) return;
        row = current_;
        x += fontMetrics().horizontalAdvance(model_->line(row));
    }
    // No caret is drawn when its line is scrolled out above or below the view.
    if (row < topLine()) return;
    const int top = Row(row - topLine()) * lineHeight();
    if (top >= viewport()->height()) return;
    // The caret is clamped to the viewport's last column, so a line wider than the view shows it
    // at the right edge.
    painter.fillRect(QRect(std::min(x, viewport()->width() - 1), top, 1, lineHeight()),
                     palette().color(QPalette::Text));
}

void MemoBox::selectAll() {
    if (editor_) return editor_->selectAll();
    // An empty memo has no index 0 to select.
    if (lineCount() == 0) return;
    selection_->select(QItemSelection(model_->index(0), model_->index(Row(lineCount() - 1))),
                       QItemSelectionModel::ClearAndSelect);
}

void MemoBox::setCurrent(qsizetype row, bool extend, bool toggle) {
    if (lineCount() == 0) return;
    row = std::clamp<qsizetype>(row, 0, lineCount() - 1);
    current_ = row;
    if (toggle) {
        selection_->select(model_->index(Row(row)), QItemSelectionModel::Toggle);
        anchor_ = row;
    } else if (extend && anchor_ >= 0) {
        const qsizetype from = std::min(anchor_, row), to = std::max(anchor_, row);
        selection_->select(QItemSelection(model_->index(Row(from)), model_->index(Row(to))),
                           QItemSelectionModel::ClearAndSelect);
    } else {
        selection_->select(model_->index(Row(row)), QItemSelectionModel::ClearAndSelect);
        anchor_ = row;
    }
    ensureVisible(row);
    viewport()->update();
}

void MemoBox::selectLine(qsizetype row) {
    if (row < 0 || row >= lineCount()) return;
    setCurrent(row, false);
}

void MemoBox::ensureVisible(qsizetype row) {
    // The page step holds the number of visible lines. A row below the view becomes the last
    // visible line, so the scroll is as small as possible.
    const int visible = verticalScrollBar()->pageStep();
    if (row < topLine())
        verticalScrollBar()->setValue(Row(row));
    else if (row >= topLine() + visible)
        verticalScrollBar()->setValue(Row(row - visible + 1));
}

// Lines between two reports to a long task (a power of two).
constexpr qsizetype kLinesPerReport = 4096;

QString MemoBox::selectedText() const {
    // The selection as row intervals (Ctrl+A gives one), in order, joined.
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (const QItemSelectionRange& range : selection_->selection())
        if (range.isValid()) spans.emplace_back(range.top(), range.bottom());
    std::sort(spans.begin(), spans.end());
    // The first pass counts each row once even where ranges overlap: spans (2,5) and (4,8) add 4
    // and then 4, eight rows 2 to 8.
    qsizetype rows = 0;
    qsizetype next = 0;  // first row not yet taken
    for (const auto& [top, bottom] : spans) {
        rows += std::max<qsizetype>(0, bottom + 1 - std::max(top, next));
        next = std::max(next, bottom + 1);
    }
    LongTask* task = LongTask::current();
    // The task is given the total up front, then told the count reached at each 4096th line.
    if (task) task->expect(rows);
    QString text;
    text.reserve(rows * 20);  // a typical number line and its line break
    qsizetype made = 0;
    next = 0;
    for (const auto& [top, bottom] : spans) {
        for (qsizetype row = std::max(top, next); row <= bottom; ++row) {
            // A break goes before every line but the first, so the text has no trailing line
            // break.
            if (made > 0) text.append(u'\n');
            model_->appendLineTo(row, text);
            if ((++made & (kLinesPerReport - 1)) == 0 && task) task->reach(made);
        }
        next = std::max(next, bottom + 1);
    }
    return text;
}

void MemoBox::keyPressEvent(QKeyEvent* event) {
    const struct {
        QKeySequence::StandardKey key;
        void (MemoBox::*command)();
    } commands[] = {{QKeySequence::Copy, &MemoBox::copy},
                    {QKeySequence::SelectAll, &MemoBox::selectAll},
                    {QKeySequence::Cut, &MemoBox::cut},
                    {QKeySequence::Paste, &MemoBox::paste},
                    {QKeySequence::Delete, &MemoBox::deleteSelection}};
    // Standard shortcuts are matched before the arrow keys, so the platform's copy, paste and
    // delete bindings run the commands; the first match wins.
    for (const auto& [key, command] : commands) {
        if (event->matches(key)) {
            (this->*command)();
            return;
        }
    }
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const qsizetype page = verticalScrollBar()->pageStep();
    const qsizetype from = std::max<qsizetype>(current_, 0);
    switch (event->key()) {
        case Qt::Key_Up:
            setCurrent(current_ < 0 ? 0 : from - 1, extend);
            return;
        case Qt::Key_Down:
            setCurrent(current_ < 0 ? 0 : from + 1, extend);
            return;
        case Qt::Key_PageUp:
            setCurrent(from - page, extend);
            return;
        case Qt::Key_PageDown:
            setCurrent(from + page, extend);
            return;
        case Qt::Key_Home:
            setCurrent(0, extend);
            return;
        case Qt::Key_End:
            setCurrent(lineCount() - 1, extend);
            return;
        case Qt::Key_F2:
            if (current_ >= 0) editLine(current_);
            return;
        // Backspace removes selected lines just as Delete does.
        case Qt::Key_Backspace:
            deleteSelection();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Ctrl+Enter and Alt+Enter go on to the base class, since typeOnCurrentLine also
            // refuses those modifiers.
            if (!readOnly_ && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                startNewLine();
                return;
            }
            break;
        default:
            break;
    }
    // A printable key opens the current line in the editor and goes to it; anything else reaches
    // the base class.
    if (typeOnCurrentLine(event)) return;
    QAbstractScrollArea::keyPressEvent(event);
}

void MemoBox::mousePressEvent(QMouseEvent* event) {
    // The box takes focus even when the click is below the last line and selects nothing.
    setFocus(Qt::MouseFocusReason);
    const qsizetype row = lineAt(event->position().toPoint());
    if (row < 0) return;
    if (event->button() == Qt::LeftButton)
        setCurrent(row, event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::ControlModifier);
    // The menu works on the selection: a right click outside it selects the line clicked.
    else if (event->button() == Qt::RightButton && !selection_->isRowSelected(Row(row), QModelIndex()))
        setCurrent(row, false);
}

void MemoBox::mouseMoveEvent(QMouseEvent* event) {
    // Dragging only extends a selection that a left press has anchored.
    if (!(event->buttons() & Qt::LeftButton) || anchor_ < 0) return;
    const int y = event->position().toPoint().y();
    // Above the viewport the row is one before the top line, below it one past the page;
    // setCurrent then scrolls toward the pointer by a line at each move.
    const qsizetype row = y < 0                       ? topLine() - 1
                          : y >= viewport()->height() ? topLine() + verticalScrollBar()->pageStep()
                                                      : topLine() + y / lineHeight();
    setCurrent(row, true);
}

// The release is accepted so it does not reach the parent widget.
void MemoBox::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void MemoBox::mouseDoubleClickEvent(QMouseEvent* event) {
    const qsizetype row = lineAt(event->position().toPoint());
    if (row < 0 || event->button() != Qt::LeftButton) return;
    editLine(row);
    // The caret goes where the line was clicked.
    editor_->setCursorPosition(editor_->cursorPositionAt(editor_->mapFrom(viewport(), event->position().toPoint())));
}

void MemoBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // Repaint so the focus frame and caret appear or disappear with the focus.
    viewport()->update();
}

void MemoBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

void MemoBox::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard (the menu key), the menu opens at the current line.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse || current_ < topLine()
                          ? event->globalPos()
                          : viewport()->mapToGlobal(QPoint(kTextMargin, Row(current_ - topLine() + 1) * lineHeight()));
    showMenu(at);
}

}  // namespace qtshared
