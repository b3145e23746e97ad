#pragma once
// Marks an edit field whose text a calculation will not take as typed: a
// warning colour behind the text and a tooltip saying what will happen. A
// field taken as typed keeps its own look: no colour, its own tooltip.
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>

#include <functional>

class QLineEdit;

namespace qtshared {

class FieldReadingHint : public QObject {
    Q_OBJECT
public:
    // What to tell the user about a text; empty when it is used as typed.
    using Note = std::function<QString(const QString& text)>;

    // Watches the field, as its child: checks the text now, on every change
    // and when the locale (and with it the decimal separator) changes.
    static FieldReadingHint* attach(QLineEdit* edit, Note note);

    // The base colour of a flagged field; the text keeps its colour and font.
    static QColor warningColor();

    // The hint attached to the field, or null.
    static FieldReadingHint* of(const QLineEdit* edit);

    // A note that does not follow from the text alone (what a dry run of the
    // calculation found), shown after the text's own; empty takes it away.
    void setExtraNote(const QString& note);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FieldReadingHint(QLineEdit* edit, Note note);
    void check();

    QLineEdit* edit_;
    Note note_;
    QString extraNote_;
    // The field's own palette and tooltip, given back when it is clean again.
    bool ownPalette_;
    QPalette palette_;
    QString toolTip_;
    bool flagged_ = false;
};

}  // namespace qtshared
