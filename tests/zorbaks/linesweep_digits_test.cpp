// The memos list, and copy, exactly the digits linesweep writes for the same
// field texts; the summary labels show its summary values.
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QProcess>

#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

// One linesweep run: the six summary values, then one list per output column.
struct LinesweepOutput {
    QStringList summaries;
    QStringList frequencies, amplitudes, phases;
};

// Starts linesweep, waits up to 60 s, and splits standard output into non-empty lines; the first
// six lines yield their second tab field as summaries, and every later line supplies frequency,
// amplitude and phase. value() yields an empty string for a missing field instead of failing.
LinesweepOutput RunLinesweep(const QStringList& arguments) {
    QProcess program;
    program.start(QStringLiteral(LINESWEEP_PROGRAM), arguments);
    EXPECT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    LinesweepOutput out;
    const QStringList lines = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QStringList fields = lines[k].split(u'\t');
        if (k < 6) {
            out.summaries.append(fields.value(1));
        } else {
            out.frequencies.append(fields.value(0));
            out.amplitudes.append(fields.value(1));
            out.phases.append(fields.value(2));
        }
    }
    return out;
}

using LinesweepDigitsTest = ZorbaksWindowTest;

TEST_F(LinesweepDigitsTest, MemosAndCopiesHoldLinesweepsDigits) {
    const struct {
        const Column* column;
        const char* command;
    } runs[] = {{&kCoaxial, "coaxial"}, {&kRectangular, "rectangular"}};
    for (const auto& run : runs) {
        const Column& column = *run.column;
        // 20000 points are passed to linesweep and typed into Edit17, so both sides sweep the same
        // count.
        const LinesweepOutput expected = RunLinesweep({QString::fromLatin1(run.command), "--points", "20000"});
        ASSERT_GT(expected.frequencies.size(), 1000) << column.name;
        setText("Edit17", "20000");
        click(column.runButton);
        ASSERT_TRUE(shown.isEmpty());

        const ColumnState state = ZorbaksWindowTest::state(column);
        EXPECT_EQ(state.labels, expected.summaries) << column.name;
        // Each memo begins with an empty line, hence the leading "".
        EXPECT_EQ(state.frequencyLines, QStringList{""} + expected.frequencies) << column.name;
        EXPECT_EQ(state.amplitudeLines, QStringList{""} + expected.amplitudes) << column.name;
        EXPECT_EQ(state.phaseLines, QStringList{""} + expected.phases) << column.name;

        // Ctrl+A, Ctrl+C in the phase memo.
        qtshared::MemoBox* phaseMemo = memo(column.phaseWindow);
        // Select-all and copy are sent as key events straight to the memo, without needing
        // keyboard focus.
        for (const QKeySequence::StandardKey key : {QKeySequence::SelectAll, QKeySequence::Copy}) {
            const QKeyCombination combination = QKeySequence(key)[0];
            QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
            QApplication::sendEvent(phaseMemo, &press);
        }
        // The copy starts with "\n" because the memo's first line is empty.
        EXPECT_EQ(QApplication::clipboard()->text(), "\n" + expected.phases.join(u'\n')) << column.name;
    }
}

}  // namespace
