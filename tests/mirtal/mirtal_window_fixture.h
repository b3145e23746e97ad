#pragma once
// The window as the program opens it, its controls found by their
// objectNames; the error box is replaced by a list of what it would have
// shown, and the save dialog by the path in `answer`.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include "mirtal/form1.h"
#include "qtshared/memos/memo_box.h"
#include "tests/worked_examples.h"

namespace qtshared {
class ZoomChartView;
}

class MirtalWindowTest : public ::testing::Test {
protected:
    MirtalWindowTest();
    ~MirtalWindowTest() override;

    template <class T>
    T* child(const char* name) {
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(name); }
    qtshared::MemoBox* memo(const char* name) { return child<qtshared::MemoBox>(name); }
    void setText(const char* editName, const QString& text) { edit(editName)->setText(text); }
    // A real mouse click, so that an error takes the application's route.
    void click(const char* button);
    // The fields of the worked example, with the wall metal of the given index.
    void enterWorkedExample(int metal = worked::circular::kMetal);
    // The chart "Chart1" or "Chart2", on its tab brought to the front.
    qtshared::ZoomChartView* chart(const char* name);

    mirtal::TForm1 form;
    QStringList errors;       // the texts the error box would have shown
    QStringList errorTitles;  // and its titles
    QString answer;           // the path the save dialog gives
};
