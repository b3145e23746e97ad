#pragma once
// A memo box: a column of text lines that a calculation appends to. It draws
// only the lines in view, straight from its model, and keeps nothing per
// line, so ten million lines cost no more than the store that holds their
// numbers; stored numbers become text only when shown or copied.
//
// It behaves as a text box would, line by line. The user selects lines
// (click, Shift/Ctrl-click, drag, arrows, Ctrl+A) and copies them (Ctrl+C);
// double-click or F2 opens the line in a line editor with a caret, so that
// part of a number can be selected and copied. Unless the box is read-only:
// typing over a selected line replaces it, typing on the current line when it
// is not selected adds to its end, typing into an empty memo starts its first
// line; Enter starts a new line after the current one (in the line editor it
// splits the line at the caret); Esc drops what the line editor changed;
// Ctrl+X / Delete take out the selected lines and Ctrl+V inserts the
// clipboard's lines after the current one. The right mouse button opens the
// same commands in a menu.
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>

#include "qtshared/memos/memo_lines.h"

class QItemSelectionModel;
class QLineEdit;
class QMenu;
class QPainter;

namespace qtshared {

class MemoBox : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    // The lines joined by "\n", for designs that give a memo its initial text.
    Q_PROPERTY(QString plainText READ plainText WRITE setPlainText)
public:
    explicit MemoBox(QWidget* parent = nullptr);

    MemoLines* model() const { return model_; }
    QItemSelectionModel* selectionModel() const { return selection_; }

    // One empty line ({""}) and no line at all ({}) are different states: a
    // memo holding one empty line receives appended lines after it.
    void setLines(const QStringList& lines) { model_->setLines(lines); }
    void appendLines(const QStringList& lines) { model_->append(lines); }
    void clearLines() { setLines({}); }
    // Lists the column's rows of every run the store delivers from now on.
    // Its menu then offers to save that store's points.
    void followColumn(const PointStore* store, PointColumn column);
    // The store last followed (nullptr: none, or destroyed).
    const PointStore* followedStore() const { return followedStore_; }

    qsizetype lineCount() const { return model_->lineCount(); }
    // Every line as text: for tests and small memos.
    QStringList lines() const { return model_->lines(); }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    // What starts editing a line: none when read-only.
    QAbstractItemView::EditTriggers editTriggers() const;
    QString plainText() const { return lines().join(u'\n'); }
    void setPlainText(const QString& text) { setLines(text.split(u'\n')); }

    // Selects every line, or all the text of the open line editor.
    void selectAll();
    // The selected lines in order, joined by "\n" (what Ctrl+C copies),
    // written straight into one string. Inside a LongTask it reports the
    // lines made and stops when cancelled (RunCancelled).
    QString selectedText() const;

    // The line editor while a line is open in it, else nullptr.
    QLineEdit* lineEditor() const { return editor_; }
    qsizetype currentLine() const { return current_; }
    // Something to copy: text selected in the line editor, or else lines.
    bool hasSelection() const;

    // The commands of the menu and the keys. They work on the line editor's
    // text while it is open, on whole lines otherwise; all but copy() do
    // nothing in a read-only box.
    // Many lines copy as a long task: progress, "Отмена", and the clipboard
    // left as it was when cancelled or when memory runs out.
    void copy();
    void cut();
    void paste();
    void deleteSelection();
    // A new empty line after the current one, open in the line editor.
    void startNewLine();
    // Opens a line in the line editor (read-only: for selecting and copying).
    void editLine(qsizetype row);

    // The right-click menu for the state of the moment: "Вырезать",
    // "Копировать", "Вставить", "Удалить", "Выделить все", each enabled only
    // when it applies (a read-only box offers "Копировать" and "Выделить все"
    // only), and "Сохранить данные…" in a box that follows a store. A child of
    // the box; the caller deletes it.
    QMenu* contextMenu();

    // The first line in view, and the line under a point of the viewport (-1: none).
    qsizetype topLine() const { return verticalScrollBar()->value(); }
    qsizetype lineAt(QPoint viewportPoint) const;
    int lineHeight() const;

    // Makes `row` the current line, selected alone, and scrolls it into view
    // (a line out of range changes nothing).
    void selectLine(qsizetype row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kTextMargin = 3;  // where a list view starts its text

    void updateScrollRange();
    void drawCaret(QPainter& painter) const;
    void setCurrent(qsizetype row, bool extend, bool toggle = false);
    void ensureVisible(qsizetype row);
    void followRowChanges();

    // memo_box_editing.cpp
    bool copyLines();
    void startEditing(qsizetype row, const QString& text);
    void finishEditing(bool keep);
    void closeEditor();
    void dropEdit();
    bool typeOnCurrentLine(QKeyEvent* event);
    bool editorKeyPress(QKeyEvent* event);
    void splitAtCaret();
    void pasteIntoEditor();
    void insertAfterCurrent(const QStringList& lines);
    void removeSelectedLines();
    void showMenu(QPoint globalPos);

    MemoLines* model_;
    QItemSelectionModel* selection_;
    QPointer<const PointStore> followedStore_;
    qsizetype current_ = -1;  // the line with the keyboard focus; -1: before the first
    qsizetype anchor_ = -1;   // where a Shift selection starts
    QLineEdit* editor_ = nullptr;
    qsizetype editedRow_ = -1;
    QString editedText_;        // the line as it was when the editor opened
    bool editedIsNew_ = false;  // Enter made the line for this editor
    bool readOnly_ = false;
};

}  // namespace qtshared
