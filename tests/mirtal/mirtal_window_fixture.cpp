/*
 * Sets up and tears down the window test fixture. The constructor points the application's error
 * presenter at the `errors` and `errorTitles` lists and its save-path asker at `answer`, then
 * shows the form; the destructor resets both hooks to empty functions, so no later code calls
 * lambdas that capture a destroyed fixture. The helpers find controls by objectName and fill the
 * worked example's fields.
 */
#include "tests/mirtal/mirtal_window_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "qtshared/app/calc_application.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "qtshared/files/save_path_dialog.h"
#include "tests/qtshared/chart_probe.h"

MirtalWindowTest::MirtalWindowTest() {
    qtshared::SetErrorPresenter([this](const QString& text, const QString& title) {
        errors.append(text);
        errorTitles.append(title);
    });
    qtshared::SetSavePathAsker([this](QWidget*, const QString&, const QStringList&) { return answer; });
    form.show();
}

MirtalWindowTest::~MirtalWindowTest() {
    qtshared::SetSavePathAsker({});
    qtshared::SetErrorPresenter({});
}

void MirtalWindowTest::click(const char* button) { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

void MirtalWindowTest::enterWorkedExample(int metal) {
    setText("Edit1", worked::circular::kLength);
    setText("Edit5", worked::circular::kAmplitude);
    setText("Edit2", worked::circular::kRadius);
    // Index -1 leaves no metal chosen, as at start-up.
    child<QComboBox>("ComboBox1")->setCurrentIndex(metal);
    setText("Edit3", worked::circular::kLambdaMax);
    setText("Edit4", worked::circular::kLambdaMin);
}

// The chart's tab is brought to the front and the chart is settled before the view is returned, so
// callers see it laid out.
qtshared::ZoomChartView* MirtalWindowTest::chart(const char* name) {
    const bool amplitude = QLatin1String(name) == QLatin1String("Chart1");
    child<QTabWidget>("PageControl2")->setCurrentWidget(child<QWidget>(amplitude ? "TabSheet3" : "TabSheet4"));
    auto* view = child<qtshared::ZoomChartView>(name);
    SettleChart(view);
    return view;
}
