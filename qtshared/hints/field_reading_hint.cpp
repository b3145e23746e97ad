#include "qtshared/hints/field_reading_hint.h"

#include <QEvent>
#include <QLineEdit>
#include <QTextDocument>

namespace qtshared {

FieldReadingHint* FieldReadingHint::attach(QLineEdit* edit, Note note) {
    auto* hint = new FieldReadingHint(edit, std::move(note));
    hint->check();
    return hint;
}

QColor FieldReadingHint::warningColor() { return QColor(0xFF, 0xE0, 0xA0); }

FieldReadingHint* FieldReadingHint::of(const QLineEdit* edit) {
    return edit->findChild<FieldReadingHint*>(QString(), Qt::FindDirectChildrenOnly);
}

void FieldReadingHint::setExtraNote(const QString& note) {
    if (note == extraNote_) return;
    extraNote_ = note;
    check();
}

FieldReadingHint::FieldReadingHint(QLineEdit* edit, Note note)
    : QObject(edit),
      edit_(edit),
      note_(std::move(note)),
      ownPalette_(edit->testAttribute(Qt::WA_SetPalette)),
      palette_(ownPalette_ ? edit->palette() : QPalette()),
      toolTip_(edit->toolTip()) {
    connect(edit, &QLineEdit::textChanged, this, &FieldReadingHint::check);
    edit->installEventFilter(this);
}

bool FieldReadingHint::eventFilter(QObject* watched, QEvent* event) {
    // The application has already taken the new separator by the time the
    // field hears of the change.
    if (event->type() == QEvent::LocaleChange) check();
    return QObject::eventFilter(watched, event);
}

void FieldReadingHint::check() {
    QString note = note_(edit_->text());
    if (!extraNote_.isEmpty()) note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + extraNote_;
    if (note.isEmpty()) {
        if (!flagged_) return;  // never touched: nothing to give back
        // An empty QPalette lets the field inherit again, as before.
        edit_->setPalette(palette_);
        edit_->setToolTip(toolTip_);
        flagged_ = false;
        return;
    }
    QPalette warning = palette_;
    warning.setColor(QPalette::Base, warningColor());
    edit_->setPalette(warning);
    // A field text such as "<b>5" inside a message must show as typed, not as markup.
    edit_->setToolTip(Qt::mightBeRichText(note) ? Qt::convertFromPlainText(note, Qt::WhiteSpacePre) : note);
    flagged_ = true;
}

}  // namespace qtshared
