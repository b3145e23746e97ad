// How a memo box changes its lines: the line editor over one line, and the
// commands that cut, copy, paste and delete. Every change goes to the model
// as an insertion, a removal or a replacement of lines, so stored rows around
// it stay stored.
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "qtshared/app/handler_connection.h"
#include "qtshared/app/long_task.h"
#include "qtshared/app/out_of_memory.h"
#include "qtshared/memos/memo_box.h"

namespace qtshared {
namespace {

int Row(qsizetype row) { return static_cast<int>(row); }

// The clipboard's text as lines: "\n", "\r\n" and "\r" all end a line.
QStringList LinesOf(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

QString ClipboardText() { return QApplication::clipboard()->text(); }

}  // namespace

bool MemoBox::hasSelection() const { return editor_ ? editor_->hasSelectedText() : selection_->hasSelection(); }

void MemoBox::copy() { copyLines(); }

// Many lines take a while to become text: that runs as a long task, and the
// clipboard gets the text only when it is whole. A cancel, or memory that
// runs out, leaves the clipboard as it was.
bool MemoBox::copyLines() {
    if (editor_) {
        editor_->copy();
        return true;
    }
    if (!selection_->hasSelection()) return false;
    bool copied = false;
    RunHandler([&] {
        QString text;
        try {
            const LongTask task(QStringLiteral("Копирование…"));
            text = selectedText();
        } catch (const std::bad_alloc&) {
            throw OutOfMemory("Not enough memory to copy the selected lines; the clipboard is kept as it was");
        }
        QApplication::clipboard()->setText(text);
        copied = true;
    });
    return copied;
}

void MemoBox::cut() {
    if (readOnly_) return;
    if (editor_) return editor_->cut();
    if (!selection_->hasSelection()) return;
    if (copyLines()) removeSelectedLines();
}

void MemoBox::deleteSelection() {
    if (readOnly_) return;
    if (editor_) return editor_->del();
    removeSelectedLines();
}

void MemoBox::paste() {
    if (readOnly_) return;
    if (editor_) return pasteIntoEditor();
    const QString text = ClipboardText();
    if (text.isEmpty()) return;
    QStringList lines = LinesOf(text);
    // A line break at the end closes the last line; it starts no empty one.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    insertAfterCurrent(lines);
}

// The lines go after the current line; the last of them becomes current,
// unselected, as a text box leaves its caret after pasted text.
void MemoBox::insertAfterCurrent(const QStringList& lines) {
    const qsizetype row = current_ + 1;
    model_->insertLines(row, lines);
    selection_->clearSelection();
    current_ = anchor_ = row + lines.size() - 1;
    ensureVisible(current_);
    viewport()->update();
}

void MemoBox::removeSelectedLines() {
    // Row intervals, merged, taken out from the last so the others stay put.
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (const QItemSelectionRange& range : selection_->selection())
        if (range.isValid()) spans.emplace_back(range.top(), range.bottom());
    if (spans.empty()) return;
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<qsizetype, qsizetype>> merged;
    for (const auto& span : spans) {
        if (!merged.empty() && span.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, span.second);
        else
            merged.push_back(span);
    }
    selection_->clearSelection();
    for (auto span = merged.rbegin(); span != merged.rend(); ++span)
        model_->removeLines(span->first, span->second - span->first + 1);
    // The current line is now the one before the first gap: Enter or a paste
    // puts their lines where the removed ones were.
    current_ = anchor_ = merged.front().first - 1;
    if (current_ >= 0) ensureVisible(current_);
    viewport()->update();
}

void MemoBox::startNewLine() {
    if (readOnly_) return;
    finishEditing(true);
    const qsizetype row = current_ + 1;
    model_->insertLines(row, {QString()});
    selection_->clearSelection();
    current_ = anchor_ = row;
    startEditing(row, QString());
    editedIsNew_ = true;
}

void MemoBox::editLine(qsizetype row) {
    if (row < 0 || row >= lineCount()) return;
    setCurrent(row, false);
    startEditing(row, model_->line(row));
}

// Typing on the current line opens it in the editor, which takes the key: a
// selected line is replaced by what is typed, as selected text in a text box
// is; an unselected one gets the typing at its end. With no current line (an
// empty memo, or the lines before it removed) the typing starts a new first line.
bool MemoBox::typeOnCurrentLine(QKeyEvent* event) {
    const QString text = event->text();
    if (readOnly_ || text.isEmpty() || !text.at(0).isPrint() ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (current_ < 0) {
        startNewLine();
    } else {
        const bool selected = selection_->isRowSelected(Row(current_), QModelIndex());
        startEditing(current_, selected ? QString() : model_->line(current_));
    }
    QApplication::sendEvent(editor_, event);
    return true;
}

void MemoBox::startEditing(qsizetype row, const QString& text) {
    finishEditing(true);
    ensureVisible(row);
    editedRow_ = row;
    editedText_ = model_->line(row);
    editedIsNew_ = false;
    editor_ = new QLineEdit(text, viewport());
    editor_->setObjectName(QStringLiteral("lineEditor"));
    editor_->setFrame(false);
    // A line edit keeps 2 pixels before its text: the text stays where it was drawn.
    editor_->setTextMargins(kTextMargin - 2, 0, 0, 0);
    editor_->setReadOnly(readOnly_);
    editor_->setGeometry(0, Row(row - topLine()) * lineHeight(), viewport()->width(), lineHeight());
    editor_->installEventFilter(this);
    editor_->show();
    editor_->setFocus();
}

void MemoBox::finishEditing(bool keep) {
    if (!editor_) return;
    const QString text = editor_->text();
    const qsizetype row = editedRow_;
    const bool changed = keep && !readOnly_ && row < lineCount() && text != editedText_;
    closeEditor();
    // An untouched stored row stays stored.
    if (changed) model_->replaceLine(row, text);
}

void MemoBox::closeEditor() {
    if (!editor_) return;
    QLineEdit* editor = std::exchange(editor_, nullptr);
    editor->removeEventFilter(this);
    // The box keeps the focus the editor had, rather than the next control.
    if (editor->hasFocus()) setFocus();
    editor->hide();
    editor->deleteLater();
}

// Esc: the line as it was; a line that Enter made for the editor goes away.
void MemoBox::dropEdit() {
    const bool remove = editedIsNew_ && !readOnly_;
    const qsizetype row = editedRow_;
    closeEditor();
    if (remove) model_->removeLines(row, 1);
    setCurrent(std::max<qsizetype>(current_, 0), false);
}

// Enter in the editor, as in a text box: the text after the caret (and no
// selected text) goes to a new line after this one, edited from its start.
void MemoBox::splitAtCaret() {
    if (editor_->hasSelectedText()) editor_->del();
    const QString text = editor_->text();
    const qsizetype caret = editor_->cursorPosition();
    const qsizetype row = editedRow_;
    editor_->setText(text.left(caret));
    finishEditing(true);
    model_->insertLines(row + 1, {text.mid(caret)});
    selection_->clearSelection();
    current_ = anchor_ = row + 1;
    startEditing(row + 1, text.mid(caret));
    editor_->setCursorPosition(0);
    editedIsNew_ = caret == text.size();
}

// A paste into the editor replaces its selected text; pasted lines after the
// first become lines of their own, the last one joined by the text that
// followed the selection, and editing goes on there.
void MemoBox::pasteIntoEditor() {
    const QString pasted = ClipboardText();
    if (pasted.isEmpty()) return;
    const QStringList lines = LinesOf(pasted);
    if (lines.size() == 1) return editor_->insert(lines.first());
    const QString text = editor_->text();
    const qsizetype start = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
    const qsizetype end = editor_->hasSelectedText() ? editor_->selectionEnd() : start;
    const qsizetype row = editedRow_;
    editor_->setText(text.left(start) + lines.first());
    finishEditing(true);
    QStringList following = lines.mid(1);
    const qsizetype caret = following.last().size();
    following.last() += text.mid(end);
    model_->insertLines(row + 1, following);
    selection_->clearSelection();
    current_ = anchor_ = row + following.size();
    startEditing(current_, model_->line(current_));
    editor_->setCursorPosition(static_cast<int>(caret));
}

bool MemoBox::editorKeyPress(QKeyEvent* event) {
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (event->key() == Qt::Key_Escape) {
        dropEdit();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        if (readOnly_)
            closeEditor();
        else
            splitAtCaret();
    } else if (event->matches(QKeySequence::Paste) && !readOnly_) {
        pasteIntoEditor();
    } else if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && plain) {
        // Up and Down leave the line for its neighbour, as in a text box.
        const qsizetype row = editedRow_ + (event->key() == Qt::Key_Up ? -1 : 1);
        finishEditing(true);
        setCurrent(row, false);
    } else {
        return false;
    }
    return true;
}

void MemoBox::showMenu(QPoint globalPos) {
    QMenu* menu = contextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

bool MemoBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_) {
        switch (event->type()) {
            case QEvent::KeyPress:
                if (editorKeyPress(static_cast<QKeyEvent*>(event))) return true;
                break;
            case QEvent::ContextMenu:
                showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            case QEvent::FocusOut:
                // The editor's own menu takes the focus for a while; any other
                // place the focus goes ends the editing, keeping the text.
                if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) finishEditing(true);
                break;
            default:
                break;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

}  // namespace qtshared
