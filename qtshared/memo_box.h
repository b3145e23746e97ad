#pragma once
// A memo box: a column of text lines that a calculation appends to. It shows
// only the lines in view, so a million lines cost little more than the
// strings themselves. The user may select lines, copy them (Ctrl+C) and,
// unless the box is read-only, edit a line by typing or double-clicking.
#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

namespace qtshared {

// The lines of one memo, as an editable list model.
class MemoLines : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    const QStringList& lines() const { return lines_; }
    void setLines(const QStringList& lines);
    void append(const QStringList& lines);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList lines_;
};

class MemoBox : public QListView {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    // The lines joined by "\n", for designs that give a memo its initial text.
    Q_PROPERTY(QString plainText READ plainText WRITE setPlainText)
public:
    explicit MemoBox(QWidget* parent = nullptr);

    // One empty line ({""}) and no line at all ({}) are different states: a
    // memo holding one empty line receives appended lines after it.
    void setLines(const QStringList& lines);
    QStringList lines() const { return model_->lines(); }
    void appendLines(const QStringList& lines);
    void clearLines() { setLines({}); }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);
    QString plainText() const { return lines().join(u'\n'); }
    void setPlainText(const QString& text) { setLines(text.split(u'\n')); }

    // The selected lines in order, joined by "\n" (what Ctrl+C copies).
    QString selectedText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    MemoLines* model_;
    bool readOnly_ = false;
};

}  // namespace qtshared
