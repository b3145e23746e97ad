// The windows as the program opens them, before anything is pressed.
#include <QIcon>
#include <QImage>
#include <QWidget>

#include "tests/zorbaks/zorbaks_window_fixture.h"

namespace {

using StartUpTest = ZorbaksWindowTest;

// Form2 and Form4 share one caption, as do Form3 and Form5, so only the objectName tells them
// apart; Form6 is hidden and captioned with its own objectName.
TEST_F(StartUpTest, OnlyTheMainWindowIsShown) {
    const struct {
        const char* name;
        const char* caption;
        bool visible;
    } windowsAtStart[] = {
        {"Form1", "Zorbaks", true},     {"Form2", "График АЧХ", false}, {"Form3", "График ФЧХ", false},
        {"Form4", "График АЧХ", false}, {"Form5", "График ФЧХ", false}, {"Form6", "Form6", false},
    };
    // A missing window ends the test here, since window() has already recorded its own failure and
    // the calls below would use a null pointer.
    for (const auto& expected : windowsAtStart) {
        QWidget* w = window(expected.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(expected.caption)) << expected.name;
        EXPECT_EQ(w->isVisible(), expected.visible) << expected.name;
    }
}

TEST_F(StartUpTest, ValueLabelsMemosAndChartsStartAsDesigned) {
    // kCoaxial starts with six empty labels, while kRectangular's labels start showing their own
    // objectNames.
    for (const Column* column : {&kCoaxial, &kRectangular}) {
        ColumnState expected;
        for (const char* text : column->initialLabels) expected.labels.append(QString::fromLatin1(text));
        // A fresh memo holds one empty line, not an empty list, while both point lists stay empty:
        // no chart has a store yet.
        expected.frequencyLines = expected.amplitudeLines = expected.phaseLines = QStringList{""};
        EXPECT_EQ(state(*column), expected) << column->name;
    }
}

TEST_F(StartUpTest, TabKeyVisitsTheControlsInTheDesignedOrder) {
    const QStringList expected{"Edit1",   "Edit2",   "Edit3",  "Edit4",  "Edit5",  "Edit6",   "Edit7",
                               "Edit8",   "Edit9",   "Edit10", "Edit11", "Edit12", "Button1", "Button2",
                               "Button3", "Button4", "Edit13", "Edit14", "Edit15", "Edit16",  "Button5",
                               "Button7", "Memo1",   "Memo2",  "Edit17", "Button6"};
    QWidget* first = edit("Edit1");
    QStringList visited;
    QWidget* w = first;
    // Walks the focus chain round from Edit1, keeping only controls that take Tab focus and show
    // within Form1; the size check stops a chain that never comes back to Edit1 once it has one
    // name more than expected.
    do {
        if (w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(window("Form1"))) visited.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != first && visited.size() <= expected.size());
    EXPECT_EQ(visited, expected);
}

// The program's artwork is drawn in the caption of every window, the chart
// windows included, and not an empty icon.
TEST_F(StartUpTest, EveryWindowShowsTheProgramIcon) {
    // A 32-pixel icon must have more than a quarter of its 1024 pixels, that is over 256, not
    // fully transparent; each chart window's icon must then render to the very same image.
    const QImage icon = window("Form1")->windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    int drawn = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) drawn += qAlpha(icon.pixel(x, y)) > 0;
    EXPECT_GT(drawn, icon.width() * icon.height() / 4);
    for (const char* name : {"Form2", "Form3", "Form4", "Form5"})
        EXPECT_EQ(window(name)->windowIcon().pixmap(32, 32).toImage(), icon) << name;
}

}  // namespace
