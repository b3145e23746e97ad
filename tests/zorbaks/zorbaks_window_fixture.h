#pragma once
// The six windows as the program opens them, found by their objectNames, and
// the error box replaced by a list of what it would have shown.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QList>
#include <QPointF>
#include <QStringList>

#include <array>

#include "calculations/line_sweeps.h"
#include "qtshared/memos/memo_box.h"
#include "zorbaks/zorbaks_windows.h"

// The window tests drive the program's own window classes.
using zorbaks::ChartWindow;
using zorbaks::OpenZorbaksWindows;
using zorbaks::TForm1;
using zorbaks::TForm2;
using zorbaks::TForm3;
using zorbaks::TForm4;
using zorbaks::TForm5;
using zorbaks::TForm6;
using zorbaks::ZorbaksWindows;

struct ShownError {
    QString text;
    QString title;
};

// Everything one column's calculation writes to.
struct ColumnState {
    QStringList labels;
    QStringList frequencyLines, amplitudeLines, phaseLines;
    QList<QPointF> amplitudePoints, phasePoints;
    bool operator==(const ColumnState&) const = default;
};

// One input column of the main window and the targets of its calculation.
struct Column {
    const char* name;
    const char* runButton;
    const char* conductivityEdit;
    const char* pulseEdit;
    const char* lambdaMinEdit;
    const char* lambdaMaxEdit;
    std::array<const char*, 6> valueLabels;  // Fmax, Fmin, АЧХ мин, АЧХ макс, ФЧХ макс, ФЧХ мин
    std::array<const char*, 6> initialLabels;
    const char* frequencyMemo;  // on Form1
    const char* amplitudeWindow;
    const char* phaseWindow;
    void (*run)(const calculations::LineFields&, common::LineReceiver&, std::int64_t);
    calculations::LineFields (*defaults)();
};

extern const Column kCoaxial;
extern const Column kRectangular;

class ZorbaksWindowTest : public ::testing::Test {
protected:
    ZorbaksWindowTest();
    ~ZorbaksWindowTest() override;

    // A top-level window by its objectName ("Form1" … "Form6").
    static QWidget* window(const char* name);
    template <class T>
    static T* control(const char* windowName, const char* name) {
        T* found = window(windowName)->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << windowName << "." << name;
        return found;
    }
    static QLineEdit* edit(const char* name) { return control<QLineEdit>("Form1", name); }
    static QLabel* label(const char* name) { return control<QLabel>("Form1", name); }
    static qtshared::MemoBox* memo(const char* windowName, const char* name = "Memo1") {
        return control<qtshared::MemoBox>(windowName, name);
    }
    // Series1 of the chart Chart1 of a chart window.
    static QLineSeries* series(const char* windowName);
    // Every point that chart stands for, in ascending frequency (the series
    // itself draws only what the pixels can show).
    static QList<QPointF> points(const char* windowName);

    static void setText(const char* editName, const QString& text);
    // A real mouse click, so that errors take the application's route.
    static void click(const char* buttonName);

    static ColumnState state(const Column& column);

    ZorbaksWindows windows;
    QList<ShownError> shown;
};

// The points a calculation delivers for the given texts, run without windows.
QList<QPointF> AmplitudePoints(const Column& column, const calculations::LineFields& fields);
QList<QPointF> PhasePoints(const Column& column, const calculations::LineFields& fields);
