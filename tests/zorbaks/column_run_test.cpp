// The two calculations run from the main window: labels, memos and charts,
// accumulation, reset and failures.
#include <QValueAxis>

#include <algorithm>
#include <ostream>

#include "tests/worked_examples.h"
#include "qtshared/app/format_general_qstring.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

// The expected result of one column's run at its default texts. It holds the column under test,
// the other column that must stay untouched, the six summary texts, the point count, and the memo
// texts of the first and last frequency and of the first amplitude and phase.
struct DefaultRun {
    const Column* column;
    const Column* other;
    std::array<const char*, 6> labels;
    int points;
    const char* firstFrequency;
    const char* lastFrequency;
    const char* firstAmplitude;
    const char* firstPhase;
};

// Coaxial: 100 points, from 10000000 to 8269899999.99999 Hz.
const DefaultRun kCoaxialRun{&kCoaxial,
                             &kRectangular,
                             worked::coaxial::kSummary,
                             worked::coaxial::kPoints,
                             worked::coaxial::kFirst.frequency,
                             worked::coaxial::kLast.frequency,
                             worked::coaxial::kFirst.amplitude,
                             worked::coaxial::kFirst.phase};

// Rectangular: 33 points. Its last frequency is known only as a text.
const DefaultRun kRectangularRun{&kRectangular,
                                 &kCoaxial,
                                 worked::rectangular::kSummary,
                                 worked::rectangular::kPoints,
                                 worked::rectangular::kFirst.frequency,
                                 worked::rectangular::kLastFrequency,
                                 worked::rectangular::kFirst.amplitude,
                                 worked::rectangular::kFirst.phase};

// gtest uses this overload to name the parameter by its column instead of printing the pointer.
void PrintTo(const DefaultRun* run, std::ostream* out) { *out << run->column->name; }

// Latin-1 is enough for the summary texts, which are digits, a point, a sign and E.
QStringList Texts(const std::array<const char*, 6>& texts) {
    QStringList result;
    for (const char* t : texts) result.append(QString::fromLatin1(t));
    return result;
}

// Formats the values with the same general formatting the memo lines are compared against. Equal
// string lists therefore mean the charts and the memos hold the same numbers.
QStringList YTexts(const QList<QPointF>& points) {
    QStringList result;
    for (const QPointF& p : points) result.append(qtshared::FormatGeneralQString(p.y()));
    return result;
}

QStringList XTexts(const QList<QPointF>& points) {
    QStringList result;
    for (const QPointF& p : points) result.append(qtshared::FormatGeneralQString(p.x()));
    return result;
}

// The series' rule: ascending frequency, a later point after equal ones.
QList<QPointF> MergedByFrequency(QList<QPointF> earlier, const QList<QPointF>& later) {
    earlier.append(later);
    std::stable_sort(earlier.begin(), earlier.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return earlier;
}

class ColumnRunTest : public ZorbaksWindowTest, public ::testing::WithParamInterface<const DefaultRun*> {};

// Runs the other column first and takes its state, then runs this one. This column's labels,
// memos, charts and axes are checked, and the other column must compare equal to its state before
// the run.
TEST_P(ColumnRunTest, DefaultTextsFillTheColumnsOwnTargetsOnly) {
    const DefaultRun& run = *GetParam();
    const Column& column = *run.column;
    click(run.other->runButton);
    const ColumnState otherBefore = state(*run.other);

    click(column.runButton);

    EXPECT_TRUE(shown.isEmpty());
    const ColumnState after = state(column);
    EXPECT_EQ(after.labels, Texts(run.labels));

    // The memo has one empty first line plus one line per point, so the coaxial run gives 101
    // lines.
    ASSERT_EQ(after.frequencyLines.size(), run.points + 1);
    EXPECT_EQ(after.frequencyLines.first(), "");
    EXPECT_EQ(after.frequencyLines[1], run.firstFrequency);
    EXPECT_EQ(after.frequencyLines.last(), run.lastFrequency);
    ASSERT_EQ(after.amplitudeLines.size(), run.points + 1);
    EXPECT_EQ(after.amplitudeLines.first(), "");
    EXPECT_EQ(after.amplitudeLines[1], run.firstAmplitude);
    ASSERT_EQ(after.phaseLines.size(), run.points + 1);
    EXPECT_EQ(after.phaseLines.first(), "");
    EXPECT_EQ(after.phaseLines[1], run.firstPhase);

    // The charts hold the very numbers the memos list, one point per line.
    EXPECT_EQ(XTexts(after.amplitudePoints), after.frequencyLines.mid(1));
    EXPECT_EQ(YTexts(after.amplitudePoints), after.amplitudeLines.mid(1));
    EXPECT_EQ(XTexts(after.phasePoints), after.frequencyLines.mid(1));
    EXPECT_EQ(YTexts(after.phasePoints), after.phaseLines.mid(1));

    // The axes follow the points.
    for (const char* name : {column.amplitudeWindow, column.phaseWindow}) {
        const auto axes = series(name)->attachedAxes();
        const auto* x = qobject_cast<QValueAxis*>(axes.value(0));
        ASSERT_NE(x, nullptr);
        EXPECT_EQ(x->min(), after.amplitudePoints.first().x()) << name;
        EXPECT_EQ(x->max(), after.amplitudePoints.last().x()) << name;
    }

    EXPECT_EQ(state(*run.other), otherBefore);
}

// The second run takes 50 points and conductivity 1e7; the expected points come from computing
// both field sets directly. The charts must merge the two runs by frequency, while the memos list
// them in run order.
TEST_P(ColumnRunTest, SecondRunAppendsLinesAndMergesPointsByFrequency) {
    const Column& column = *GetParam()->column;
    calculations::LineFields second = column.defaults();
    second.points = "50";
    second.conductivity = "1e7";
    const QList<QPointF> firstAmplitudes = AmplitudePoints(column, column.defaults());
    const QList<QPointF> secondAmplitudes = AmplitudePoints(column, second);
    const QList<QPointF> firstPhases = PhasePoints(column, column.defaults());
    const QList<QPointF> secondPhases = PhasePoints(column, second);
    // Both runs start at fmin, with different amplitudes there: a tie to order.
    ASSERT_EQ(firstAmplitudes.first().x(), secondAmplitudes.first().x());
    ASSERT_NE(firstAmplitudes.first().y(), secondAmplitudes.first().y());

    click(column.runButton);
    // Edit17 holds the point count. It and the conductivity edit get the same texts as `second`,
    // so the window's second run matches the computed one.
    setText("Edit17", "50");
    setText(column.conductivityEdit, "1e7");
    click(column.runButton);

    EXPECT_TRUE(shown.isEmpty());
    const ColumnState after = state(column);
    EXPECT_EQ(after.amplitudePoints, MergedByFrequency(firstAmplitudes, secondAmplitudes));
    EXPECT_EQ(after.phasePoints, MergedByFrequency(firstPhases, secondPhases));
    EXPECT_EQ(after.frequencyLines, QStringList{""} + XTexts(firstAmplitudes) + XTexts(secondAmplitudes));
    EXPECT_EQ(after.amplitudeLines, QStringList{""} + YTexts(firstAmplitudes) + YTexts(secondAmplitudes));
    EXPECT_EQ(after.phaseLines, QStringList{""} + YTexts(firstPhases) + YTexts(secondPhases));
    // The summary labels show only the latest run: the third label, АЧХ мин, equals the second
    // run's amplitude at fmin.
    EXPECT_EQ(label(column.valueLabels[2])->text(), qtshared::FormatGeneralQString(secondAmplitudes.first().y()));
}

// Swapped wavelengths give a single point at c / λmax, and "Fmax:" shows the
// smaller frequency. The charts must take a full run after that one point.
TEST_P(ColumnRunTest, FullRunAfterASinglePointRun) {
    const DefaultRun& run = *GetParam();
    const Column& column = *run.column;
    const QString lambdaMin = edit(column.lambdaMinEdit)->text();
    const QString lambdaMax = edit(column.lambdaMaxEdit)->text();
    setText(column.lambdaMinEdit, lambdaMax);
    setText(column.lambdaMaxEdit, lambdaMin);
    click(column.runButton);

    const ColumnState single = state(column);
    // The single point's memo line reads as the default Fmax text. The first two labels show the
    // default Fmin and Fmax texts swapped.
    EXPECT_EQ(single.frequencyLines, (QStringList{"", run.labels[0]}));
    EXPECT_EQ(single.labels[0], run.labels[1]);
    EXPECT_EQ(single.labels[1], run.labels[0]);

    setText(column.lambdaMinEdit, lambdaMin);
    setText(column.lambdaMaxEdit, lambdaMax);
    click(column.runButton);

    EXPECT_TRUE(shown.isEmpty());
    const QList<QPointF> points = ZorbaksWindowTest::points(column.phaseWindow);
    // The chart must hold the single point plus the full run, for example 101 points for the
    // coaxial column.
    ASSERT_EQ(points.size(), run.points + 1);
    const auto* x = qobject_cast<QValueAxis*>(series(column.phaseWindow)->attachedAxes().value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->min(), points.first().x());
    EXPECT_EQ(x->max(), points.last().x());
}

INSTANTIATE_TEST_SUITE_P(Columns, ColumnRunTest, ::testing::Values(&kCoaxialRun, &kRectangularRun),
                         [](const auto& info) { return std::string(info.param->column->name); });

using ResetTest = ZorbaksWindowTest;

// Both columns are run, Form2 and Form5 are opened with Button2 and Button7, and then Button6
// resets.
TEST_F(ResetTest, EmptiesChartsAndMemosAndNothingElse) {
    click("Button1");
    click("Button3");
    click("Button2");
    click("Button7");
    const QStringList coaxialLabels = state(kCoaxial).labels;
    const QStringList rectangularLabels = state(kRectangular).labels;

    click("Button6");

    for (const Column* column : {&kCoaxial, &kRectangular}) {
        const ColumnState after = state(*column);
        EXPECT_TRUE(after.amplitudePoints.isEmpty() && after.phasePoints.isEmpty()) << column->name;
        // No line at all, not even the initial empty one.
        EXPECT_EQ(after.frequencyLines, QStringList()) << column->name;
        EXPECT_EQ(after.amplitudeLines, QStringList()) << column->name;
        EXPECT_EQ(after.phaseLines, QStringList()) << column->name;
    }
    // Reset keeps the labels, the fields and which windows are shown. Form3 and Form4 were never
    // opened and stay hidden.
    EXPECT_EQ(state(kCoaxial).labels, coaxialLabels);
    EXPECT_EQ(state(kRectangular).labels, rectangularLabels);
    EXPECT_EQ(edit("Edit17")->text(), "100");
    for (const char* name : {"Form1", "Form2", "Form5"}) EXPECT_TRUE(window(name)->isVisible()) << name;
    for (const char* name : {"Form3", "Form4", "Form6"}) EXPECT_FALSE(window(name)->isVisible()) << name;

    click("Button1");
    const ColumnState rerun = state(kCoaxial);
    // After a reset, a new run does not bring the empty first line back: 100 lines, the first of
    // them the first point.
    ASSERT_EQ(rerun.frequencyLines.size(), 100);
    EXPECT_EQ(rerun.frequencyLines.first(), worked::coaxial::kFirst.frequency);
    EXPECT_EQ(rerun.amplitudeLines.first(), worked::coaxial::kFirst.amplitude);
    EXPECT_EQ(rerun.phaseLines.first(), worked::coaxial::kFirst.phase);
    EXPECT_EQ(rerun.amplitudePoints.size(), 100);
}

// One failing run: the field changed and its text, the error text expected, whether the run's
// labels are written before the failure, and how many points were delivered before it.
struct FailureCase {
    const char* name;
    const DefaultRun* run;
    const char* editName;
    const char* text;
    const char* message;
    bool labelsSet;
    int pointsKept;
};

// For example, CoaxialNegativeStep keeps 1 point, and the long run keeps the 119857 points before
// the one that fails.
const FailureCase kFailures[] = {
    {"CoaxialEmptyPulseTime", &kCoaxialRun, "Edit15", "", "Floating point division by zero.", false, 0},
    {"CoaxialZeroPoints", &kCoaxialRun, "Edit17", "0", "Floating point division by zero.", true, 0},
    {"RectangularZeroPoints", &kRectangularRun, "Edit17", "0", "Floating point division by zero.", true, 0},
    {"CoaxialNegativeStep", &kCoaxialRun, "Edit17", "-100", "Invalid floating point operation.", true, 1},
    {"RectangularNegativeStep", &kRectangularRun, "Edit17", "-1000", "Invalid floating point operation.", true, 3},
    {"RectangularEmptyLambdaMax", &kRectangularRun, "Edit12", "", "Floating point division by zero.", false, 0},
    // Downward from fmin, in blocks on every core: its 119,858th point
    // crosses zero and fails in the middle of a block.
    {"CoaxialLongRunFailingInsideABlock", &kCoaxialRun, "Edit17", "-1e8", "Invalid floating point operation.", true,
     119857},
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

class FailureTest : public ZorbaksWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, ErrorBoxShowsAndWhatWasDeliveredStays) {
    const FailureCase& failure = GetParam();
    const Column& column = *failure.run->column;
    const QString defaultText = edit(failure.editName)->text();
    const ColumnState otherBefore = state(*failure.run->other);
    setText(failure.editName, QString::fromLatin1(failure.text));

    click(column.runButton);

    // Exactly one error box, titled Zorbaks, with the failure's message.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, failure.message);
    EXPECT_EQ(shown[0].title, "Zorbaks");
    const ColumnState after = state(column);
    // The labels are either the run's default summary or the column's initial texts, depending on
    // whether the run got as far as writing them.
    EXPECT_EQ(after.labels, Texts(failure.labelsSet ? failure.run->labels : column.initialLabels));
    EXPECT_EQ(after.amplitudePoints.size(), failure.pointsKept);
    EXPECT_EQ(after.phasePoints.size(), failure.pointsKept);
    // The memos keep the empty first line plus each delivered point, so 119857 points give 119858
    // lines.
    EXPECT_EQ(after.frequencyLines.size(), failure.pointsKept + 1);
    EXPECT_EQ(after.amplitudeLines.size(), failure.pointsKept + 1);
    EXPECT_EQ(after.phaseLines.size(), failure.pointsKept + 1);
    if (failure.pointsKept > 0) {
        EXPECT_EQ(after.frequencyLines[1], failure.run->firstFrequency);
    }
    EXPECT_EQ(state(*failure.run->other), otherBefore);

    // The program goes on: the same column runs again once the field is mended.
    setText(failure.editName, defaultText);
    // With the field restored, no new box may appear, and the full run is added to what was kept:
    // 1 + 100 = 101 points for CoaxialNegativeStep.
    click(column.runButton);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(state(column).amplitudePoints.size(), failure.pointsKept + failure.run->points);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
