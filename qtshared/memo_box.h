#pragma once
// A memo box: a column of text lines that a calculation appends to. It shows
// only the lines in view, and lines that list stored numbers are written out
// only when shown or copied. The user may select lines, copy them (Ctrl+C)
// and, unless the box is read-only, replace a line by typing or double-clicking.
#include <QListView>
#include <QStringList>

#include "memo_lines.h"

namespace qtshared {

class MemoBox : public QListView {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    // The lines joined by "\n", for designs that give a memo its initial text.
    Q_PROPERTY(QString plainText READ plainText WRITE setPlainText)
public:
    explicit MemoBox(QWidget* parent = nullptr);

    MemoLines* lineModel() const { return model_; }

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
    void setReadOnly(bool readOnly);
    QString plainText() const { return lines().join(u'\n'); }
    void setPlainText(const QString& text) { setLines(text.split(u'\n')); }

    // The selected lines in order, joined by "\n" (what Ctrl+C copies), written
    // straight into one string.
    QString selectedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MemoLines* model_;
    bool readOnly_ = false;
};

}  // namespace qtshared
