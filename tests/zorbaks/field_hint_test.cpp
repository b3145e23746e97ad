// The main window's fields tell, while the user types, what the lenient
// reading will make of a text that it does not take as typed.
#include <gtest/gtest.h>

#include <QPalette>

#include "common/decimal_separator.h"
#include "qtshared/hints/field_reading_hint.h"
#include "tests/qtshared/locale_change.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

using qtshared::FieldReadingHint;

class FieldHintTest : public ZorbaksWindowTest {
protected:
    // A field that looks as it did before hints existed: inherited colours, no tooltip.
    static void expectClean(const char* name) {
        QLineEdit* field = edit(name);
        EXPECT_EQ(field->toolTip(), "") << name;
        EXPECT_FALSE(field->testAttribute(Qt::WA_SetPalette)) << name;
        EXPECT_EQ(field->palette().color(QPalette::Base), field->parentWidget()->palette().color(QPalette::Base))
            << name;
    }
    static void expectFlagged(const char* name, const QString& toolTip) {
        EXPECT_EQ(edit(name)->toolTip(), toolTip) << name;
        EXPECT_EQ(edit(name)->palette().color(QPalette::Base), FieldReadingHint::warningColor()) << name;
    }
};

const char* const kAllFields[] = {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",
                                  "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",
                                  "Edit13", "Edit14", "Edit15", "Edit16", "Edit17"};

TEST_F(FieldHintTest, EveryDefaultFieldIsCleanAndEveryFieldIsWatched) {
    for (const char* name : kAllFields) expectClean(name);
    for (const char* name : kAllFields) {
        setText(name, "7,5");
        EXPECT_EQ(edit(name)->palette().color(QPalette::Base), FieldReadingHint::warningColor()) << name;
    }
}

struct HintCase {
    const char* text;
    const char* toolTip;  // empty: the field stays clean
};

const HintCase kHintCases[] = {
    // The comma ends the digits: the calculation takes 7.
    {"7,5", "Текст прочитан не до конца\nБудет использовано значение: 7\nЧтение остановилось на символе 2: «,»"},
    // A trailing blank fails the reading after the point: all digits as one number.
    {"7.5 ", "Текст прочитан не до конца\nБудет использовано значение: 75\nЧтение остановилось на символе 4: пробел"},
    {"", "Поле пустое\nБудет использовано значение: 0\nЧтение остановилось на позиции 1: конец текста"},
    {"abc", "Текст прочитан не до конца\nБудет использовано значение: 0\nЧтение остановилось на символе 1: «a»"},
    // The sign is lost with the failed reading.
    {"-3x", "Текст прочитан не до конца\nБудет использовано значение: 3\nЧтение остановилось на символе 3: «x»"},
    {"1e",
     "Текст прочитан не до конца\nБудет использовано значение: 1\nЧтение остановилось на позиции 3: конец текста"},
    // Places count characters, not the bytes of the UTF-8 text the reading sees.
    {"12д",
     "Текст прочитан не до конца\nБудет использовано значение: 12\nЧтение остановилось на символе 3: «д» (U+0434)"},
    // A Cyrillic "е" looks like the Latin one: its code tells them apart.
    {"1е5",
     "Текст прочитан не до конца\nБудет использовано значение: 1\nЧтение остановилось на символе 2: «е» (U+0435)"},
    {"5\t",
     "Текст прочитан не до конца\nБудет использовано значение: 5\nЧтение остановилось на символе 2: знак U+0009"},
    {"5\u00A0",
     "Текст прочитан не до конца\nБудет использовано значение: 5\nЧтение остановилось на символе 2: знак U+00A0"},
    {"1234567890123456789x",
     "Текст прочитан не до конца\nБудет использовано значение: 1.23456789012346E18\n"
     "Чтение остановилось на символе 20: «x»"},
    // Read to its end, without an error, as an infinity.
    {"1e6000",
     "Число прочитано целиком, но оно бесконечно\nБудет использовано значение: INF\n"
     "Расчет с бесконечной величиной может закончиться ошибкой или дать бессмысленные результаты"},
    {"-1e6000",
     "Число прочитано целиком, но оно бесконечно\nБудет использовано значение: -INF\n"
     "Расчет с бесконечной величиной может закончиться ошибкой или дать бессмысленные результаты"},
    // The largest exponent that fits 32 bits is taken as written.
    {"1e2147483647",
     "Число прочитано целиком, но оно бесконечно\nБудет использовано значение: INF\n"
     "Расчет с бесконечной величиной может закончиться ошибкой или дать бессмысленные результаты"},
    // Beyond the double range at the store, and beyond the extended range while scaling.
    {"1e400",
     "Число слишком велико для расчета\n"
     "При чтении этого поля расчет остановится с ошибкой: Floating point overflow."},
    {"1e5000",
     "Число слишком велико для расчета\n"
     "При чтении этого поля расчет остановится с ошибкой: Floating point overflow."},
    // Read to their end, but with another value than written: an exponent
    // beyond 32 bits wraps around, a value below the double range becomes 0,
    // an exponent with no digits before it reads as 0.
    {"1e4294967297",
     "Число прочитано целиком, но значение не то, что написано\nБудет использовано значение: 10\n"
     "Показатель степени 4294967297 не помещается в 32 бита и читается как 1"},
    {"-2.5e-4294967298",
     "Число прочитано целиком, но значение не то, что написано\nБудет использовано значение: -0.025\n"
     "Показатель степени -4294967298 не помещается в 32 бита и читается как -2"},
    {"1e-400",
     "Число прочитано целиком, но значение не то, что написано\nБудет использовано значение: 0\n"
     "Число слишком мало для расчета и становится нулем"},
    {"1.5e-324",
     "Число прочитано целиком, но значение не то, что написано\nБудет использовано значение: 0\n"
     "Число слишком мало для расчета и становится нулем"},
    {"e5",
     "Число прочитано целиком, но значение не то, что написано\nБудет использовано значение: 0\n"
     "Перед показателем степени нет ни одной цифры: число читается как 0"},
    // Clean texts: read to their end as the finite doubles they say, the
    // smallest subnormal and an exponent with leading zeros included.
    {"2.5e-3", ""},
    {"  7", ""},
    {".", ""},
    {"0e4294967297", ""},
    {"5e-324", ""},
    {"1e00000000000000000005", ""},
};

TEST_F(FieldHintTest, TooltipSaysWhatTheReadingTakesAndWhereItStopped) {
    for (const HintCase& c : kHintCases) {
        SCOPED_TRACE(c.text);
        const QRect geometry = edit("Edit2")->geometry();
        const QFont font = edit("Edit2")->font();
        setText("Edit2", QString::fromUtf8(c.text));
        if (*c.toolTip == '\0')
            expectClean("Edit2");
        else
            expectFlagged("Edit2", QString::fromUtf8(c.toolTip));
        EXPECT_EQ(edit("Edit2")->geometry(), geometry);
        EXPECT_EQ(edit("Edit2")->font(), font);
        EXPECT_EQ(edit("Edit2")->text(), QString::fromUtf8(c.text));  // the text itself is left alone
    }
}

TEST_F(FieldHintTest, DigitsBeyondTheRangesAreToldAsTheOverflowTheyCause) {
    const QString tooLarge = QStringLiteral(
        "Число слишком велико для расчета\n"
        "При чтении этого поля расчет остановится с ошибкой: Floating point overflow.");
    // 10^400 read before the stop: too large for the double the field is stored in.
    setText("Edit4", "1" + QString(400, '0') + "x");
    expectFlagged("Edit4", tooLarge + "\nЧтение остановилось на символе 402: «x»");
    // About 10^5000: too large for the reading itself, which fails before it stops.
    setText("Edit4", "1" + QString(5000, '0') + "x");
    expectFlagged("Edit4", tooLarge);
}

TEST_F(FieldHintTest, AFieldMadeCleanAgainLooksAsBefore) {
    setText("Edit13", "2.7e+7 ");
    ASSERT_NE(edit("Edit13")->toolTip(), "");
    setText("Edit13", "2.7e+7");
    expectClean("Edit13");
}

TEST_F(FieldHintTest, TheOverflowTooltipNamesTheErrorTheCalculationShows) {
    setText("Edit17", "1e400");
    click("Button1");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, "Floating point overflow.");
    EXPECT_TRUE(edit("Edit17")->toolTip().endsWith(": " + shown[0].text));
}

TEST_F(FieldHintTest, ValuesAreWrittenWithTheSeparatorInForceAndRecheckedWhenTheLocaleChanges) {
    common::SetDecimalSeparator(',');
    setText("Edit3", "1234567890123456789x");
    setText("Edit4", "0,5");  // as the window itself writes one half under a comma setting
    EXPECT_EQ(edit("Edit3")->toolTip().section('\n', 1, 1), "Будет использовано значение: 1,23456789012346E18");
    EXPECT_EQ(edit("Edit4")->toolTip().section('\n', 1, 1), "Будет использовано значение: 0");

    AnnounceLocaleChangeToC();
    ASSERT_EQ(common::DecimalSeparator(), '.');
    EXPECT_EQ(edit("Edit3")->toolTip().section('\n', 1, 1), "Будет использовано значение: 1.23456789012346E18");
}

}  // namespace
