// A field whose text would stop the calculation says so before "Расчет", with
// the very message the error box would show.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextDocument>

#include "common/decimal_separator.h"
#include "qtshared/hints/field_reading_hint.h"
#include "tests/mirtal/mirtal_window_fixture.h"
#include "tests/qtshared/locale_change.h"

namespace {

using qtshared::FieldReadingHint;

class FieldHintTest : public MirtalWindowTest {
protected:
    bool flagged(const char* name) {
        return edit(name)->palette().color(QPalette::Base) == FieldReadingHint::warningColor();
    }
    // What the box would show for Edit1, the first field the calculation reads.
    QString boxMessageFor(const QString& text) {
        edit("Edit1")->setText(text);
        errors.clear();
        click("Button1");
        return errors.value(0);
    }
    // The tooltip as the user reads it: markup, if any, rendered to its text.
    static QString shownText(const QString& toolTip) {
        if (!Qt::mightBeRichText(toolTip)) return toolTip;
        QTextDocument document;
        document.setHtml(toolTip);
        return document.toPlainText();
    }
};

TEST_F(FieldHintTest, TooltipIsTheMessageOfTheErrorBox) {
    // A conversion error of the reading, and the store's overflow of a value
    // that reads but does not fit a double; markup in the text shows as typed.
    for (const char* text : {"abc", "", "1,5", " 7 x", "1e500", "<b>5"}) {
        SCOPED_TRACE(text);
        const QString message = boxMessageFor(QString::fromUtf8(text));
        ASSERT_NE(message, "");
        EXPECT_EQ(shownText(edit("Edit1")->toolTip()), message);
        EXPECT_TRUE(flagged("Edit1"));
    }
    EXPECT_EQ(boxMessageFor("abc"), "'abc' is not a valid floating point value.");
    EXPECT_EQ(edit("Edit1")->toolTip(), "'abc' is not a valid floating point value.");
}

TEST_F(FieldHintTest, FieldsThatReadKeepTheirLook) {
    // Start-up: the three filled fields read; the two wavelengths are empty
    // and would stop the calculation.
    for (const char* name : {"Edit1", "Edit2", "Edit5"}) {
        EXPECT_EQ(edit(name)->toolTip(), "") << name;
        EXPECT_FALSE(edit(name)->testAttribute(Qt::WA_SetPalette)) << name;
    }
    for (const char* name : {"Edit3", "Edit4"}) {
        EXPECT_EQ(edit(name)->toolTip(), "'' is not a valid floating point value.") << name;
        EXPECT_TRUE(flagged(name)) << name;
    }
    // Read strictly, these succeed (the last one is stored as 0).
    for (const char* text : {"0.046875", "  7  ", "5.", "1e", "1e-400"}) {
        edit("Edit3")->setText(QString::fromLatin1(text));
        EXPECT_EQ(edit("Edit3")->toolTip(), "") << text;
        EXPECT_FALSE(edit("Edit3")->testAttribute(Qt::WA_SetPalette)) << text;
    }
}

TEST_F(FieldHintTest, TheFiveNumberFieldsAreReadAndTheComboBoxOnlyTellsItsMetal) {
    // The metal box's hint has no reading of its own: it tells only what
    // conductivity a text that is not one of the metals leaves the run with.
    EXPECT_EQ(form.findChildren<FieldReadingHint*>().size(), 6);
    auto* metal = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    EXPECT_EQ(metal->findChildren<FieldReadingHint*>().size(), 1);
    metal->setCurrentIndex(0);
    EXPECT_EQ(metal->lineEdit()->toolTip(), "");
    // "Очистить " empties them all: each would now stop the calculation.
    form.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) EXPECT_TRUE(flagged(name)) << name;
}

TEST_F(FieldHintTest, FieldsAreCheckedAgainWhenTheLocaleChanges) {
    common::SetDecimalSeparator(',');
    edit("Edit3")->setText("0,05");
    edit("Edit4")->setText("0.03");
    EXPECT_FALSE(flagged("Edit3"));
    EXPECT_EQ(edit("Edit4")->toolTip(), "'0.03' is not a valid floating point value.");

    AnnounceLocaleChangeToC();
    ASSERT_EQ(common::DecimalSeparator(), '.');
    EXPECT_EQ(edit("Edit3")->toolTip(), "'0,05' is not a valid floating point value.");
    EXPECT_TRUE(flagged("Edit3"));
    EXPECT_EQ(edit("Edit4")->toolTip(), "");
    EXPECT_FALSE(flagged("Edit4"));
}

}  // namespace
