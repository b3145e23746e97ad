#pragma once
// A multi-line text box used as a list of lines (promoted from QPlainTextEdit
// in the window designs).
#include <QPlainTextEdit>
#include <QStringList>

namespace qtshared {

class MemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoBox(QWidget* parent = nullptr);

    // An empty box is either one empty line ({""}) or no line at all ({}):
    // the box remembers which. setLines({}) and clearLines() give no line.
    void setLines(const QStringList& lines);
    QStringList lines() const;

    // Adds the lines after the last line, in one edit of the document: a box
    // holding one empty line keeps it as its first line, a box without lines
    // starts with the first added line.
    void appendLines(const QStringList& lines);
    void clearLines();

private:
    void replaceAll(const QString& text, bool noLines);

    bool noLines_ = false;  // meaningful only while the document is empty
    bool editingLines_ = false;
};

}  // namespace qtshared
