#pragma once
// A memo box: a column of text lines that a calculation appends to. It draws
// only the lines in view, straight from its model, and keeps nothing per
// line, so ten million lines cost no more than the store that holds their
// numbers; stored numbers become text only when shown or copied. The user
// may select lines (click, Shift/Ctrl-click, drag, arrows, Ctrl+A), copy them
// (Ctrl+C) and, unless the box is read-only, replace a line by typing,
// double-clicking or F2 (Enter keeps the new text, Esc drops it).
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStringList>

#include "memo_lines.h"

class QItemSelectionModel;
class QLineEdit;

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
    void followColumn(const PointStore* store, PointColumn column) { model_->follow(store, column); }

    qsizetype lineCount() const { return model_->lineCount(); }
    // Every line as text: for tests and small memos.
    QStringList lines() const { return model_->lines(); }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // What starts editing a line: none when read-only.
    QAbstractItemView::EditTriggers editTriggers() const;
    QString plainText() const { return lines().join(u'\n'); }
    void setPlainText(const QString& text) { setLines(text.split(u'\n')); }

    void selectAll();
    // The selected lines in order, joined by "\n" (what Ctrl+C copies),
    // written straight into one string.
    QString selectedText() const;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateScrollRange();
    void setCurrent(qsizetype row, bool extend, bool toggle = false);
    void ensureVisible(qsizetype row);
    void startEditing(qsizetype row, const QString& text);
    void finishEditing(bool keep);

    MemoLines* model_;
    QItemSelectionModel* selection_;
    qsizetype current_ = -1;  // the line with the keyboard focus
    qsizetype anchor_ = -1;   // where a Shift selection starts
    QLineEdit* editor_ = nullptr;
    qsizetype editedRow_ = -1;
    bool readOnly_ = false;
};

}  // namespace qtshared
