/*
 * Checks that FieldReadingHint runs a checker on a line edit's text, starting with the text it
 * already has when attached. A non-empty note becomes the tooltip, and the Base colour becomes
 * warningColor. An empty note brings back the field's own tooltip and Base colour. Other palette
 * roles the field set itself are left alone throughout.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPalette>

#include "qtshared/hints/field_reading_hint.h"

namespace {

using qtshared::FieldReadingHint;

// Flags every text but "ok".
QString NoteUnlessOk(const QString& text) { return text == "ok" ? QString() : "не " + text; }

TEST(FieldReadingHint, GivesBackTheFieldsOwnTooltipAndPaletteWhenClean) {
    QLineEdit field("ok");
    field.setToolTip("Длина");
    QPalette own = field.palette();
    own.setColor(QPalette::Text, Qt::red);
    field.setPalette(own);
    // Read after setPalette, so this is the Base colour the field has before the hint is attached.
    const QColor ownBase = field.palette().color(QPalette::Base);
    FieldReadingHint::attach(&field, NoteUnlessOk);
    EXPECT_EQ(field.toolTip(), "Длина");

    field.setText("x");
    EXPECT_EQ(field.toolTip(), "не x");
    EXPECT_EQ(field.palette().color(QPalette::Base), FieldReadingHint::warningColor());
    // Text keeps the red the field set, so the hint changes only Base.
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(Qt::red));

    field.setText("ok");
    EXPECT_EQ(field.toolTip(), "Длина");
    EXPECT_EQ(field.palette().color(QPalette::Base), ownBase);
    EXPECT_EQ(field.palette().color(QPalette::Text), QColor(Qt::red));
}

// No text change happens after attach, so the warning here comes from the check run at attach
// time. The tooltip holding "&lt;b&gt;5" shows the markup was escaped and appears as text.
TEST(FieldReadingHint, ChecksAtOnceAndShowsMarkupInANoteAsText) {
    QLineEdit field("<b>5");
    FieldReadingHint::attach(&field, NoteUnlessOk);
    EXPECT_EQ(field.palette().color(QPalette::Base), FieldReadingHint::warningColor());
    EXPECT_TRUE(field.toolTip().contains("&lt;b&gt;5")) << field.toolTip().toStdString();
}

}  // namespace
