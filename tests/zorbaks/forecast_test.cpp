// Each column tells under its buttons, while the fields are typed, how its run
// will end; the run then ends just so. The fields that feed a failing step
// are flagged with a note that names it.
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "qtshared/hints/field_reading_hint.h"
#include "qtshared/hints/paused_check.h"
#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

using qtshared::FieldReadingHint;
using qtshared::PausedCheck;

const char* const kAllFields[] = {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",
                                  "Edit7",  "Edit8",  "Edit9",  "Edit10", "Edit11", "Edit12",
                                  "Edit13", "Edit14", "Edit15", "Edit16", "Edit17"};

// Test helpers that read the forecast state of the two columns: field flags, forecast labels, and
// how many points a run delivered.
class ForecastTest : public ZorbaksWindowTest {
protected:
    // A field counts as flagged only when its Base colour equals the hint's warning colour
    // exactly, so any other tint reads as not flagged.
    static bool flagged(const char* name) {
        return edit(name)->palette().color(QPalette::Base) == FieldReadingHint::warningColor();
    }
    // Waits until both columns have answered for the current texts.
    static void settle() {
        // Exactly two PausedCheck children are expected, one per column, and neither may be busy;
        // a failed ASSERT here returns only from settle, not from the calling test.
        const QList<PausedCheck*> checks = window("Form1")->findChildren<PausedCheck*>();
        ASSERT_EQ(checks.size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!checks[0]->busy() && !checks[1]->busy(), 30000);
    }
    static QString line(const char* column) { return label(column)->text(); }
    // Points the run appended to the column's frequency memo, after its
    // initial empty line.
    static qsizetype delivered(const char* memoName) { return memo("Form1", memoName)->lineCount() - 1; }
};

// Default texts give 100 coaxial and 33 rectangular points, with no field flagged and no tool tip
// set.
TEST_F(ForecastTest, InitialTextsShowOnlyTheCounts) {
    settle();
    EXPECT_EQ(line("CoaxialForecast"), "Точек: 100");
    EXPECT_EQ(line("RectangularForecast"), "Точек: 33");
    for (const char* name : kAllFields) {
        EXPECT_FALSE(flagged(name)) << name;
        EXPECT_EQ(edit(name)->toolTip(), "") << name;
    }
}

// One row: the field and text typed, the forecast each column then shows, the fields that must be
// flagged, and what a click on each run button then delivers.
struct ForecastCase {
    const char* name;
    const char* edit;
    const char* text;
    const char* coaxialLine;
    const char* rectangularLine;
    // Only the first entry's tool tip is checked, so put the field whose note is wanted first.
    std::vector<const char*> flaggedFields;
    const char* toolTip;  // of the first flagged field; "" not checked
    // What the runs then deliver: points of each column and the box's text.
    qsizetype coaxialPoints, rectangularPoints;
    // Compared against the first box taken from shown; when no box was shown, an empty string here
    // still matches, because QString compares null and empty as equal.
    const char* coaxialError;
    const char* rectangularError;
};

// Each row changes a single field, and every field not listed in flaggedFields must stay
// unflagged.
const ForecastCase kCases[] = {
    {"λmin = 0",
     "Edit5",
     "0",
     "Расчет остановится с ошибкой: Floating point division by zero.",
     "Точек: 33",
     {"Edit5"},
     "При λmin = 0 шаг fmax = c / λmin дает ошибку: Floating point division by zero.",
     0,
     33,
     "Floating point division by zero.",
     ""},
    {"σ = 0 at fmin",
     "Edit13",
     "0",
     "Расчет остановится с ошибкой: Floating point division by zero.",
     "Точек: 33",
     {"Edit4", "Edit6", "Edit13"},
     "При b = 0.018, λmax = 30, σ = 0 шаг Rs = √(3.14·f·μ0 / σ) / (753.6·b) на fmin дает ошибку: Floating point "
     "division by zero.",
     0,
     33,
     "Floating point division by zero.",
     ""},
    {"a = 0 in the rectangular guide",
     "Edit9",
     "0",
     "Точек: 100",
     "Расчет остановится с ошибкой: Floating point division by zero.",
     {"Edit9"},
     "При a = 0 шаг m / a дает ошибку: Floating point division by zero.",
     100,
     0,
     "",
     "Floating point division by zero."},
    {"N = 0 stops both",
     "Edit17",
     "0",
     "Расчет остановится с ошибкой: Floating point division by zero.",
     "Расчет остановится с ошибкой: Floating point division by zero.",
     {"Edit17", "Edit5", "Edit6", "Edit11", "Edit12"},
     "При N = 0, λmin = 0.036, λmax = 30 шаг step = (fmax + fmin) / N дает ошибку: Floating point division by "
     "zero.\nПри N = 0, λmin = 0.058, λmax = 0.115 шаг step = (fmax + fmin) / N дает ошибку: Floating point "
     "division by zero.",
     0,
     0,
     "Floating point division by zero.",
     "Floating point division by zero."},
    {"N = -5: a point, then below zero and the cut-off",
     "Edit17",
     "-5",
     "Точек: 1, затем ошибка: Invalid floating point operation.",
     "Точек: 1, затем ошибка: Invalid floating point operation.",
     {"Edit17", "Edit4", "Edit5", "Edit6", "Edit13", "Edit9", "Edit10", "Edit11", "Edit12", "Edit14"},
     "",
     1,
     1,
     "Invalid floating point operation.",
     "Invalid floating point operation."},
    {"N = 1e8 is refused at the bound",
     "Edit17",
     "1e8",
     "Расчет будет отклонен: Too many sweep points (the limit is 10000000)",
     "Расчет будет отклонен: Too many sweep points (the limit is 10000000)",
     {"Edit17", "Edit5", "Edit6", "Edit11", "Edit12"},
     "",
     0,
     0,
     "Too many sweep points (the limit is 10000000)",
     "Too many sweep points (the limit is 10000000)"},
};

// Parameterised over kCases, with the ForecastTest helpers available.
class ForecastCaseTest : public ForecastTest, public testing::WithParamInterface<ForecastCase> {};

TEST_P(ForecastCaseTest, TheRunEndsAsForetold) {
    const ForecastCase& c = GetParam();
    settle();
    // The settle before this line makes the forecast start from finished checks; the settle after
    // it waits for both columns to answer the new text.
    setText(c.edit, QString::fromUtf8(c.text));
    settle();
    EXPECT_EQ(line("CoaxialForecast"), QString::fromUtf8(c.coaxialLine));
    EXPECT_EQ(line("RectangularForecast"), QString::fromUtf8(c.rectangularLine));
    for (const char* name : kAllFields) {
        // Names are compared by content, because the row's pointers need not equal those in
        // kAllFields.
        const bool expected = std::find_if(c.flaggedFields.begin(), c.flaggedFields.end(), [&](const char* f) {
                                  return std::string_view(f) == name;
                              }) != c.flaggedFields.end();
        EXPECT_EQ(flagged(name), expected) << name;
    }
    // When a tool tip is given, flaggedFields must hold at least one name.
    if (*c.toolTip) {
        EXPECT_EQ(edit(c.flaggedFields[0])->toolTip(), QString::fromUtf8(c.toolTip));
    }

    // Coaxial runs first; takeFirst consumes its box, so the rectangular check below sees only a
    // box of its own.
    click("Button1");
    EXPECT_EQ(delivered("Memo1"), c.coaxialPoints);
    EXPECT_EQ(shown.isEmpty() ? QString() : shown.takeFirst().text, QString::fromUtf8(c.coaxialError));
    click("Button3");
    EXPECT_EQ(delivered("Memo2"), c.rectangularPoints);
    EXPECT_EQ(shown.isEmpty() ? QString() : shown.takeFirst().text, QString::fromUtf8(c.rectangularError));
}

// Rows are named case0, case1 and so on by index, since their descriptive names hold spaces and
// non-ASCII characters that gtest parameter names cannot.
INSTANTIATE_TEST_SUITE_P(Cases, ForecastCaseTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// 36e-3 is the 0.036 that the N = 0 note shows for λmin, so the count returns to 100 and the flag
// and note clear.
TEST_F(ForecastTest, AFixedFieldIsCleanAgain) {
    setText("Edit5", "0");
    settle();
    ASSERT_TRUE(flagged("Edit5"));
    setText("Edit5", "36e-3");
    settle();
    EXPECT_FALSE(flagged("Edit5"));
    EXPECT_EQ(edit("Edit5")->toolTip(), "");
    EXPECT_EQ(line("CoaxialForecast"), "Точек: 100");
}

// Holds every check on its thread until opened; a watchdog opens it after a
// minute, so that a window that waited for a check fails instead of hanging.
class CheckGate {
public:
    CheckGate() {
        // Runs at each check start: the count goes up before blocking, so held() tells the test
        // how many checks are parked.
        PausedCheck::SetCheckStartHook([this] {
            ++held_;
            std::unique_lock lock(mutex_);
            opened_.wait(lock, [this] { return open_; });
        });
        // Wakes only on the one-minute timeout or on a stop request, since the predicate is always
        // false.
        watchdog_ = std::jthread([this](std::stop_token stop) {
            std::mutex sleep;
            std::unique_lock lock(sleep);
            std::condition_variable_any().wait_for(lock, stop, std::chrono::minutes(1), [] { return false; });
            // A stop means the gate is being destroyed, and that must not be reported as a
            // watchdog release.
            if (!stop.stop_requested()) {
                openedByWatchdog_ = true;
                open();
            }
        });
    }
    // The hook is cleared first so that no new check blocks, then the watchdog is stopped, then
    // held threads are released; watchdog_ is the last member, so it is joined before mutex_ and
    // opened_ are destroyed.
    ~CheckGate() {
        PausedCheck::SetCheckStartHook({});
        watchdog_.request_stop();
        open();
    }
    // open_ is set under the mutex so that a waiter between its predicate check and its wait
    // cannot miss the wakeup.
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    int held() const { return held_; }
    bool openedByWatchdog() const { return openedByWatchdog_; }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    // Atomic, because check threads increment it while the test thread reads it.
    std::atomic<int> held_{0};
    std::atomic<bool> openedByWatchdog_{false};
    std::jthread watchdog_;
};

// Long: the run of 3,294,798 points and dry runs of ten million points.
TEST_F(ForecastTest, TypingWhileALongCountRunsAndPressingRunNeverWaitsForIt) {
    // Lets the default checks finish before the gate exists, so only the checks started by the
    // typing below are held.
    settle();
    CheckGate gate;
    setText("Edit17", "1e7");
    // Both columns' counts start and are held running on their threads.
    QTRY_COMPARE_WITH_TIMEOUT(gate.held(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(line("CoaxialForecast"), QString("Подсчет точек…"), 10000);
    // Typing abandons the rectangular count under way.
    setText("Edit8", "1");
    setText("Edit8", "16");
    // Must finish while both counts are still held; had it waited on one, only the watchdog would
    // free it, after a minute.
    click("Button3");
    EXPECT_FALSE(gate.openedByWatchdog()) << "the run waited for a count";
    // 3294798 is the rectangular count that the released check reports for these texts.
    EXPECT_EQ(delivered("Memo2"), 3294798);
    EXPECT_TRUE(shown.isEmpty());

    gate.open();
    // Once released, both columns finish their counts for the last texts.
    settle();
    EXPECT_EQ(line("CoaxialForecast"), "Точек: 9976029");
    EXPECT_EQ(line("RectangularForecast"), "Точек: 3294798");
    EXPECT_FALSE(flagged("Edit17"));
}

}  // namespace
