#include "memo_box.h"

#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace qtshared {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
    // Typing that leaves the box empty leaves it without lines, as an edit
    // field holding no text has none.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!editingLines_) noLines_ = document()->isEmpty();
    });
}

void MemoBox::setLines(const QStringList& lines) { replaceAll(lines.join(u'\n'), lines.isEmpty()); }

QStringList MemoBox::lines() const {
    if (noLines_ && document()->isEmpty()) return {};
    QStringList result;
    result.reserve(document()->blockCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result.append(block.text());
    return result;
}

void MemoBox::appendLines(const QStringList& lines) {
    if (lines.isEmpty()) return;
    if (noLines_ && document()->isEmpty()) {
        replaceAll(lines.join(u'\n'), false);
        return;
    }
    // One insertion at the end; the undo history would otherwise keep a copy
    // of every appended block.
    const QScopedValueRollback<bool> editing(editingLines_, true);
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u'\n' + lines.join(u'\n'));
    document()->setUndoRedoEnabled(true);
    noLines_ = false;
}

void MemoBox::clearLines() { replaceAll(QString(), true); }

void MemoBox::replaceAll(const QString& text, bool noLines) {
    const QScopedValueRollback<bool> editing(editingLines_, true);
    setPlainText(text);
    noLines_ = noLines;
}

}  // namespace qtshared
