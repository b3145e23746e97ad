// The window tells under the band's fields how "Расчет" will end, and beside
// the wall-metal box what conductivity a text that is not one of the metals
// leaves the run with; the run then ends just so.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "qtshared/hints/field_reading_hint.h"
#include "qtshared/hints/paused_check.h"
#include "qtshared/memos/memo_box.h"
#include "tests/mirtal/mirtal_window_fixture.h"

namespace {

using qtshared::FieldReadingHint;

// Each test starts from the fixture's freshly opened window; the RunForecast label tells how
// "Расчет" would end, and the MetalForecast label tells what the metal box's text leaves the run
// with.
class ForecastTest : public MirtalWindowTest {
protected:
    QComboBox* metal() { return child<QComboBox>("ComboBox1"); }
    QString line() { return child<QLabel>("RunForecast")->text(); }
    QString metalLine() { return child<QLabel>("MetalForecast")->text(); }
    // A field counts as flagged only when its Base colour equals the hint's warning colour; a
    // field whose palette was never set keeps the default Base and reads false.
    static bool flagged(QLineEdit* field) {
        return field->palette().color(QPalette::Base) == FieldReadingHint::warningColor();
    }
    // The forecast is worked out by the window's PausedCheck, not at once, so each test waits
    // here, up to ten seconds, until the check is no longer busy before it reads any label or
    // tooltip; a missing check ends only this helper, as ASSERT_NE returns from it.
    void settle() {
        auto* check = form.findChild<qtshared::PausedCheck*>();
        ASSERT_NE(check, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!check->busy(), 10000);
    }
    // Only the wavelengths are filled: the other fields keep their start-up texts and the metal
    // box keeps whatever choice it has.
    void workedExample() {
        edit("Edit3")->setText("0.046875");
        edit("Edit4")->setText("0.03125");
    }
    // Runs and gives the points delivered and the box's text ("" for none).
    std::pair<qsizetype, QString> run() {
        // Cleared first, so errors.value(0) is this run's message, and an empty QString when the
        // run raised none.
        errors.clear();
        click("Button1");
        return {memo("Memo1")->lineCount(), errors.value(0)};
    }
};

// Before settle() the labels may still be empty, so this test waits even though it changes no
// field.
TEST_F(ForecastTest, InitialTextsStopAtTheEmptyWavelengthAndNoMetalIsFlagged) {
    settle();
    EXPECT_EQ(line(), "Расчет остановится с ошибкой: '' is not a valid floating point value.");
    EXPECT_EQ(metalLine(), "Металл не выбран, а проводимость еще не задана (σ = 0): расчет закончится ошибкой.");
    EXPECT_TRUE(flagged(metal()->lineEdit()));
    EXPECT_EQ(metal()->lineEdit()->toolTip(), metalLine());
    // The empty wavelengths tell it themselves, once each.
    EXPECT_EQ(edit("Edit3")->toolTip(), "'' is not a valid floating point value.");
    // The first wavelength field to be read fails, so no points reach Memo1 and the box shows the
    // same text as the forecast line.
    EXPECT_EQ(run(), std::make_pair(qsizetype{0}, QString("'' is not a valid floating point value.")));
}

TEST_F(ForecastTest, AValidRunShowsOnlyItsCount) {
    workedExample();
    // Choosing the first metal gives a known conductivity, so the metal line is empty and the
    // combo box's own line edit is not flagged.
    metal()->setCurrentIndex(0);
    settle();
    EXPECT_EQ(line(), "Точек: 21");
    EXPECT_EQ(metalLine(), "");
    // findChildren also returns the combo box's line edit, so this loop checks the metal field as
    // well as the five number fields.
    for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
        EXPECT_FALSE(flagged(field)) << field->objectName().toStdString();
        EXPECT_EQ(field->toolTip(), "") << field->objectName().toStdString();
    }
    EXPECT_EQ(run(), std::make_pair(qsizetype{21}, QString()));
}

TEST_F(ForecastTest, AFailingStepFlagsTheFieldsThatFeedIt) {
    workedExample();
    metal()->setCurrentIndex(0);
    // With λmin = 0 the step fmax = c / λmin divides by zero; only Edit4 feeds that step, so it
    // alone is flagged.
    edit("Edit4")->setText("0");
    settle();
    EXPECT_EQ(line(), "Расчет остановится с ошибкой: Floating point division by zero.");
    EXPECT_TRUE(flagged(edit("Edit4")));
    EXPECT_EQ(edit("Edit4")->toolTip(),
              "При λmin = 0 шаг fmax = c / λmin дает ошибку: Floating point division by zero.");
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit5"}) EXPECT_FALSE(flagged(edit(name))) << name;
    EXPECT_EQ(run(), std::make_pair(qsizetype{0}, QString("Floating point division by zero.")));

    // λmax beyond the guide's cut-off: the first point's root.
    edit("Edit4")->setText("0.03125");
    // λmax = 0.06 with a = 17 mm makes the root's argument negative at the first point; that step
    // reads Edit2 and Edit3, so both are flagged, and Edit4, valid again, is not.
    edit("Edit3")->setText("0.06");
    settle();
    EXPECT_EQ(line(), "Расчет остановится с ошибкой: Invalid floating point operation.");
    EXPECT_EQ(edit("Edit2")->toolTip(),
              "При a (мм) = 17, λmax = 0.06 шаг s = √(1 − (fc / f)²) в первой точке, f = fmin дает ошибку: Invalid "
              "floating point operation.");
    EXPECT_TRUE(flagged(edit("Edit2")));
    EXPECT_TRUE(flagged(edit("Edit3")));
    EXPECT_FALSE(flagged(edit("Edit4")));
    EXPECT_EQ(run(), std::make_pair(qsizetype{0}, QString("Invalid floating point operation.")));
}

TEST_F(ForecastTest, ATextThatIsNotAMetalTellsTheConductivityTheRunWillUse) {
    workedExample();
    // A fresh window has none: the run fails.
    metal()->setEditText("Золото");
    settle();
    EXPECT_EQ(metalLine(),
              "«Золото» нет в списке металлов, а проводимость еще не задана (σ = 0): расчет закончится ошибкой.");
    EXPECT_EQ(line(), "Расчет остановится с ошибкой: Floating point division by zero.");
    EXPECT_TRUE(flagged(metal()->lineEdit()));
    EXPECT_EQ(run(), std::make_pair(qsizetype{0}, QString("Floating point division by zero.")));

    // After a silver run, silver's.
    metal()->setCurrentIndex(2);
    settle();
    EXPECT_FALSE(flagged(metal()->lineEdit()));
    EXPECT_EQ(run(), std::make_pair(qsizetype{21}, QString()));
    const QString silverFirst = memo("Memo2")->lines().value(0);
    metal()->setEditText("Золото");
    settle();
    EXPECT_EQ(metalLine(),
              "«Золото» нет в списке металлов: расчет возьмет проводимость прошлого расчета, σ = 61000000 См/м "
              "(Серебро).");
    EXPECT_TRUE(flagged(metal()->lineEdit()));
    EXPECT_EQ(line(), "Точек: 21");
    EXPECT_EQ(run(), std::make_pair(qsizetype{21}, QString()));
    // The same first amplitude as the silver run shows that silver's conductivity was the one
    // used.
    EXPECT_EQ(memo("Memo2")->lines().value(0), silverFirst);

    // "Латунь " without its trailing blank is not the list's item either.
    metal()->setEditText("Латунь");
    settle();
    EXPECT_TRUE(metalLine().startsWith("«Латунь» нет в списке металлов")) << metalLine().toStdString();
}

}  // namespace
