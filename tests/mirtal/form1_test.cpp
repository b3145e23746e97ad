/*
 * Drives the Mirtal main window through the shared fixture: it checks the designed start-up texts
 * and geometry, then runs the calculation by button, File menu and keyboard copy, comparing memos
 * and charts with the worked-example constants and with the output of the linesweep program.
 * Clicks are real mouse events, so each error reaches the fixture's error list the way the
 * application shows it. Chart contents are read from the StoreChart binding, which keeps every
 * calculated point, while the visible series may hold fewer.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QKeyEvent>
#include <QProcess>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include "qtshared/charts/store_chart.h"
#include "tests/mirtal/mirtal_window_fixture.h"

namespace {

class Form1Test : public MirtalWindowTest {
protected:
    // Returns null unless the chart has exactly one series, so a check for non-null also catches a
    // chart that gained an extra series.
    QLineSeries* series(const char* chart) {
        const QList<QAbstractSeries*> all = child<QChartView>(chart)->chart()->series();
        return all.size() == 1 ? qobject_cast<QLineSeries*>(all.first()) : nullptr;
    }
    // Every point the chart stands for (the series draws those a pixel can show).
    QList<QPointF> points(const char* chart) {
        // The points come from the binding, not the series, since the series holds only what a
        // pixel can show; a missing binding is recorded as a failure and gives an empty list, so
        // callers fail on sizes instead of crashing.
        const qtshared::StoreChart* binding = qtshared::StoreChart::of(child<QChartView>(chart)->chart());
        EXPECT_NE(binding, nullptr) << chart;
        return binding ? binding->storedPoints() : QList<QPointF>();
    }

    // Opens the menu by clicking its title in the bar, waits until the popup is visible, then
    // clicks the item's rectangle, so the action fires by the same route as a user's choice; a
    // menu that never opens ends only this helper.
    void chooseMenu(const char* menuName, const char* itemName) {
        auto* bar = child<QMenuBar>("MainMenu1");
        QMenu* menu = child<QMenu>(menuName);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(child<QAction>(itemName)).center());
    }

    // At start-up the memos hold their own names, so this holds only after a calculation has
    // emptied them.
    void expectOutputsEmpty() {
        for (const char* name : {"Memo1", "Memo2", "Memo4"}) EXPECT_EQ(memo(name)->lines(), QStringList()) << name;
        EXPECT_EQ(points("Chart1").size(), 0);
        EXPECT_EQ(points("Chart2").size(), 0);
    }

    // The memo lines are compared as text, digit for digit; the chart's x and y values are
    // compared exactly as doubles with the worked-example numbers.
    void expectWorkedExampleShown() {
        const QStringList frequencies = memo("Memo1")->lines();
        const QStringList amplitudes = memo("Memo2")->lines();
        const QStringList phases = memo("Memo4")->lines();
        ASSERT_EQ(frequencies.size(), 21);
        ASSERT_EQ(amplitudes.size(), 21);
        ASSERT_EQ(phases.size(), 21);
        EXPECT_EQ(frequencies.first(), worked::circular::kFirst.frequency);
        EXPECT_EQ(amplitudes.first(), worked::circular::kFirst.amplitude);
        EXPECT_EQ(phases.first(), worked::circular::kFirst.phase);
        EXPECT_EQ(frequencies.last(), worked::circular::kLast.frequency);
        EXPECT_EQ(amplitudes.last(), worked::circular::kLast.amplitude);
        EXPECT_EQ(phases.last(), worked::circular::kLast.phase);

        for (const char* chart : {"Chart1", "Chart2"}) {
            const QList<QPointF> points = Form1Test::points(chart);
            ASSERT_EQ(points.size(), 21) << chart;
            EXPECT_EQ(points.first().x(), worked::circular::kFirstFrequency) << chart;
            EXPECT_EQ(points.last().x(), worked::circular::kLastFrequency) << chart;
        }
        EXPECT_EQ(points("Chart1").first().y(), worked::circular::kFirstAmplitude);
        EXPECT_EQ(points("Chart2").first().y(), worked::circular::kFirstPhase);
    }
};

// No metal is chosen at start-up (index -1, empty text), and each memo shows its own name as its
// only line.
TEST_F(Form1Test, StartsWithTheDesignedContents) {
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_TRUE(form.windowTitle().isEmpty());
    EXPECT_EQ(edit("Edit1")->text(), "10");
    EXPECT_EQ(edit("Edit2")->text(), "17");
    EXPECT_EQ(edit("Edit5")->text(), "30");
    EXPECT_EQ(edit("Edit3")->text(), "");
    EXPECT_EQ(edit("Edit4")->text(), "");

    auto* metal = child<QComboBox>("ComboBox1");
    EXPECT_TRUE(metal->isEditable());
    ASSERT_EQ(metal->count(), 3);
    EXPECT_EQ(metal->itemText(0), "Медь");
    EXPECT_EQ(metal->itemText(1), "Латунь ");
    EXPECT_EQ(metal->itemText(2), "Серебро");
    EXPECT_EQ(metal->currentIndex(), -1);
    EXPECT_EQ(metal->currentText(), "");

    EXPECT_EQ(memo("Memo1")->lines(), QStringList{"Memo1"});
    EXPECT_EQ(memo("Memo2")->lines(), QStringList{"Memo2"});
    EXPECT_EQ(memo("Memo4")->lines(), QStringList{"Memo4"});
    ASSERT_NE(series("Chart1"), nullptr);
    ASSERT_NE(series("Chart2"), nullptr);
    EXPECT_EQ(series("Chart1")->objectName(), "Series1");
    EXPECT_EQ(series("Chart2")->objectName(), "Series2");
    EXPECT_EQ(points("Chart1").size(), 0);

    EXPECT_EQ(child<QTabWidget>("PageControl1")->currentWidget(), child<QWidget>("TabSheet1"));
    EXPECT_EQ(child<QTabWidget>("PageControl2")->currentWidget(), child<QWidget>("TabSheet3"));
    EXPECT_EQ(child<QPushButton>("Button1")->text(), "Расчет");
    EXPECT_EQ(child<QPushButton>("Button2")->text(), "Очистить ");
    EXPECT_EQ(child<QPushButton>("BitBtn1")->text(), "Выход");
    EXPECT_EQ(child<QMenu>("N1")->title(), "Файл");
    EXPECT_EQ(child<QAction>("N2")->text(), "Расчет");
    EXPECT_EQ(child<QAction>("N3")->text(), "Выход");
}

// Every listed control must sit exactly at its designed rectangle, relative to its parent.
TEST_F(Form1Test, ControlsSitWhereTheDesignPutsThem) {
    const struct {
        const char* name;
        QRect geometry;
    } controls[] = {
        {"PageControl1", {8, 16, 505, 361}}, {"Image1", {8, 72, 137, 73}},   {"Edit1", {168, 88, 129, 21}},
        {"Edit2", {320, 88, 129, 21}},       {"Edit5", {168, 144, 145, 21}}, {"ComboBox1", {168, 192, 113, 21}},
        {"Edit3", {168, 280, 129, 21}},      {"Edit4", {336, 280, 129, 21}}, {"Button1", {8, 192, 81, 33}},
        {"Button2", {8, 232, 81, 33}},       {"BitBtn1", {8, 272, 81, 33}},  {"PageControl2", {8, 8, 497, 329}},
        {"Chart1", {0, 0, 481, 297}},        {"Chart2", {0, 8, 473, 289}},   {"Memo1", {8, 32, 137, 289}},
        {"Memo2", {160, 32, 137, 289}},      {"Memo4", {312, 32, 137, 289}},
    };
    for (const auto& control : controls)
        EXPECT_EQ(child<QWidget>(control.name)->geometry(), control.geometry) << control.name;
    // Labels keep their place; their text is never cut.
    for (QLabel* label : form.findChildren<QLabel*>(QRegularExpression("^Label")))
        EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
}

// Edit1 keeps "10" after the failure, so a failed run leaves the fields untouched and empties
// every output.
TEST_F(Form1Test, CalculatingRightAfterStartUpFailsOnTheEmptyWavelength) {
    click("Button1");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "'' is not a valid floating point value.");
    EXPECT_EQ(errorTitles[0], "Mirtal");
    expectOutputsEmpty();
    EXPECT_EQ(edit("Edit1")->text(), "10");
}

TEST_F(Form1Test, WorkedExampleFillsTableAndChartsAndASecondRunReplacesThem) {
    enterWorkedExample();
    click("Button1");
    EXPECT_TRUE(errors.isEmpty());
    expectWorkedExampleShown();

    // A hand-typed line is added before the second run; the 21 lines expected afterwards show that
    // a run replaces the memo's contents instead of appending.
    memo("Memo1")->appendLines({"typed by hand"});
    click("Button1");
    EXPECT_TRUE(errors.isEmpty());
    expectWorkedExampleShown();
}

TEST_F(Form1Test, EachMetalGivesItsOwnAmplitude) {
    const struct {
        int index;
        const char* firstAmplitude;
    } metals[] = {{0, worked::circular::kFirst.amplitude},
                  {1, worked::circular::kFirstAmplitudeBrass},
                  {2, worked::circular::kFirstAmplitudeSilver}};
    // The three metals run one after another in the same window; only the amplitude depends on the
    // metal, so the phase is the same for each.
    for (const auto& metal : metals) {
        enterWorkedExample(metal.index);
        click("Button1");
        EXPECT_EQ(memo("Memo2")->lines().value(0), metal.firstAmplitude) << metal.index;
        EXPECT_EQ(memo("Memo4")->lines().value(0), worked::circular::kFirst.phase);
    }
    EXPECT_TRUE(errors.isEmpty());
}

// On a fresh window no conductivity has been set, so running without a metal divides by zero.
TEST_F(Form1Test, WithoutAMetalTheLastOneChosenIsUsed) {
    auto* metal = child<QComboBox>("ComboBox1");
    enterWorkedExample(-1);
    click("Button1");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "Floating point division by zero.");
    expectOutputsEmpty();

    // Text typed over a chosen item no longer counts as that item.
    metal->setCurrentIndex(0);
    // "Серебро " with a trailing blank matches no item, so the run fails again and the error count
    // becomes 2.
    metal->setEditText("Серебро ");
    click("Button1");
    EXPECT_EQ(errors.size(), 2);
    expectOutputsEmpty();

    // A copper run stores its conductivity; the run with no item chosen then reuses it without
    // error and gives the worked example's table, whose first amplitude is copper's.
    metal->setCurrentIndex(0);
    click("Button1");
    metal->setCurrentIndex(-1);
    click("Button1");
    EXPECT_EQ(errors.size(), 2);
    expectWorkedExampleShown();
}

// Silver is chosen so the check afterwards can show that Clear leaves the metal box's choice in
// place.
TEST_F(Form1Test, ClearEmptiesFieldsAndChartsButKeepsTheTable) {
    enterWorkedExample(2);
    click("Button1");
    const QStringList table = memo("Memo4")->lines();
    click("Button2");
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}) EXPECT_EQ(edit(name)->text(), "") << name;
    EXPECT_EQ(points("Chart1").size(), 0);
    EXPECT_EQ(points("Chart2").size(), 0);
    // Clear keeps all three memo tables; only the fields and both charts are emptied.
    EXPECT_EQ(memo("Memo4")->lines(), table);
    EXPECT_EQ(memo("Memo1")->lines().size(), 21);
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentIndex(), 2);
    EXPECT_EQ(child<QComboBox>("ComboBox1")->currentText(), "Серебро");

    // With the fields emptied, the next run stops on the empty wavelength and then empties the
    // memos too.
    click("Button1");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "'' is not a valid floating point value.");
    expectOutputsEmpty();
}

// A band narrower than a hertz: thousands of points, listed with exactly the
// digits of linesweep and copied the same; the chart draws fewer points than
// it stands for.
TEST_F(Form1Test, NarrowBandListsAndCopiesLinesweepsDigits) {
    // LINESWEEP_PROGRAM is the path the build supplies; the same band is computed outside the
    // window and given up to sixty seconds to finish.
    QProcess linesweep;
    linesweep.start(QStringLiteral(LINESWEEP_PROGRAM),
                    {"circular", "--metal", "0", "--lambda-max", "0.046875", "--lambda-min", "0.04687499999999"});
    ASSERT_TRUE(linesweep.waitForFinished(60000));
    ASSERT_EQ(linesweep.exitCode(), 0);
    QStringList frequencies, amplitudes, phases;
    // Each output line is tab-separated into frequency, amplitude and phase; value() yields "" for
    // a missing field, so a short line shows up as a mismatch rather than a crash.
    for (const QString& line : QString::fromUtf8(linesweep.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(u'\t');
        frequencies.append(fields.value(0));
        amplitudes.append(fields.value(1));
        phases.append(fields.value(2));
    }
    // More than ten thousand points makes the band narrow enough for the chart to draw fewer
    // points than it stores.
    ASSERT_GT(frequencies.size(), 10000);

    enterWorkedExample();
    // Only the lower wavelength differs from the worked example, matching the --lambda-min passed
    // to linesweep.
    edit("Edit4")->setText("0.04687499999999");
    click("Button1");
    ASSERT_TRUE(errors.isEmpty());
    EXPECT_EQ(memo("Memo1")->lines(), frequencies);
    EXPECT_EQ(memo("Memo2")->lines(), amplitudes);
    EXPECT_EQ(memo("Memo4")->lines(), phases);

    // The platform's standard Select All and Copy shortcuts, taken from the first key of each
    // sequence, are sent straight to Memo2, so no keyboard focus is needed.
    for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy}) {
        const QKeyCombination combination = QKeySequence(key)[0];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        QApplication::sendEvent(memo("Memo2"), &press);
    }
    // The clipboard holds the amplitudes joined by newlines, with no trailing newline.
    EXPECT_EQ(QApplication::clipboard()->text(), amplitudes.join(u'\n'));

    EXPECT_EQ(points("Chart1").size(), frequencies.size());
    // The chart stores every point, but its series holds fewer than half of them.
    EXPECT_LT(series("Chart1")->count(), frequencies.size() / 2);
}

// With the wavelengths still empty, File > Расчет stops with the same message as the button.
TEST_F(Form1Test, FileMenuCalculatesAndErrorsTakeTheSameRoute) {
    chooseMenu("N1", "N2");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], "'' is not a valid floating point value.");

    enterWorkedExample();
    chooseMenu("N1", "N2");
    // A successful run adds no error, so the count stays at the one from the first attempt.
    EXPECT_EQ(errors.size(), 1);
    expectWorkedExampleShown();
    EXPECT_TRUE(form.isVisible());
}

// The calculation runs first so that closing is checked on a window that holds results.
TEST_F(Form1Test, FileExitClosesTheWindow) {
    enterWorkedExample();
    click("Button1");
    chooseMenu("N1", "N3");
    EXPECT_FALSE(form.isVisible());
}

// The exit button closes the window even when nothing has been calculated.
TEST_F(Form1Test, ExitButtonClosesTheWindow) {
    click("BitBtn1");
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
