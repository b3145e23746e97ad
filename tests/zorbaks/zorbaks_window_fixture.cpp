/*
 * Builds the program's windows for each test and routes every error the program would show into
 * the `shown` list instead of a box. Windows and controls are found by objectName, and state()
 * gathers one column's labels, memo lines and chart points into a ColumnState so that tests can
 * compare whole snapshots. AmplitudePoints and PhasePoints run a column's calculation straight
 * into a point list, without windows, to give the points the charts should hold. The presenter is
 * set in the constructor and cleared in the destructor, so each test sees only its own errors.
 */
#include "tests/zorbaks/zorbaks_window_fixture.h"

#include <QApplication>
#include <QChartView>
#include <QPushButton>
#include <QTest>

#include "qtshared/app/calc_application.h"
#include "qtshared/charts/store_chart.h"

// The fields follow Column's declaration order; the six value labels and their initial texts are
// matched by position.
const Column kCoaxial{"Coaxial",
                      "Button1",
                      "Edit13",
                      "Edit15",
                      "Edit5",
                      "Edit6",
                      {"Label15", "Label17", "Label20", "Label21", "Label24", "Label25"},
                      {"", "", "", "", "", ""},
                      "Memo1",
                      "Form2",
                      "Form3",
                      calculations::RunCoaxial,
                      calculations::CoaxialDefaults};

const Column kRectangular{"Rectangular",
                          "Button3",
                          "Edit14",
                          "Edit16",
                          "Edit11",
                          "Edit12",
                          {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37"},
                          {"Label32", "Label33", "Label34", "Label35", "Label36", "Label37"},
                          "Memo2",
                          "Form4",
                          "Form5",
                          calculations::RunRectangular,
                          calculations::RectangularDefaults};

// The windows are built in the initializer list, before the presenter is set, so anything shown
// during their construction goes to the default presenter and not to `shown`.
ZorbaksWindowTest::ZorbaksWindowTest() : windows(OpenZorbaksWindows()) {
    qtshared::SetErrorPresenter([this](const QString& text, const QString& title) { shown.append({text, title}); });
}

// The presenter's lambda captures this, so it is cleared before the fixture's members go away.
ZorbaksWindowTest::~ZorbaksWindowTest() { qtshared::SetErrorPresenter({}); }

// Returns the first top-level widget with the name; a miss is a non-fatal failure, so the caller
// gets nullptr and the test carries on.
QWidget* ZorbaksWindowTest::window(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name)) return top;
    ADD_FAILURE() << "no window " << name;
    return nullptr;
}

QLineSeries* ZorbaksWindowTest::series(const char* windowName) {
    auto* view = control<QChartView>(windowName, "Chart1");
    const QList<QAbstractSeries*> all = view->chart()->series();
    // Each chart is expected to carry exactly one series; qobject_cast gives nullptr if that
    // series is not a line series.
    EXPECT_EQ(all.size(), 1);
    EXPECT_EQ(all.value(0)->objectName(), "Series1");
    return qobject_cast<QLineSeries*>(all.value(0));
}

QList<QPointF> ZorbaksWindowTest::points(const char* windowName) {
    const qtshared::StoreChart* binding = qtshared::StoreChart::of(control<QChartView>(windowName, "Chart1")->chart());
    // An empty list is returned when the chart has no store binding, so the test reports the
    // failure and carries on.
    EXPECT_NE(binding, nullptr) << windowName;
    return binding ? binding->storedPoints() : QList<QPointF>();
}

void ZorbaksWindowTest::setText(const char* editName, const QString& text) { edit(editName)->setText(text); }

void ZorbaksWindowTest::click(const char* buttonName) {
    QTest::mouseClick(control<QPushButton>("Form1", buttonName), Qt::LeftButton);
}

ColumnState ZorbaksWindowTest::state(const Column& column) {
    ColumnState s;
    // Labels are read in valueLabels order; the amplitude and phase memos are the chart windows'
    // Memo1, the memo() default.
    for (const char* name : column.valueLabels) s.labels.append(label(name)->text());
    s.frequencyLines = memo("Form1", column.frequencyMemo)->lines();
    s.amplitudeLines = memo(column.amplitudeWindow)->lines();
    s.phaseLines = memo(column.phaseWindow)->lines();
    s.amplitudePoints = points(column.amplitudeWindow);
    s.phasePoints = points(column.phaseWindow);
    return s;
}

namespace {

// Keeps every point in delivery order and drops the summary values.
struct PointList : common::LineReceiver {
    std::vector<common::SweepPoint> points;
    void takePoint(const common::SweepPoint& point) override { points.push_back(point); }
    void takeSummary(common::Summary, double) override {}
};

template <class Y>
QList<QPointF> Points(const Column& column, const calculations::LineFields& fields, Y y) {
    PointList list;
    column.run(fields, list, common::kDefaultMaxSweepPoints);
    QList<QPointF> result;
    for (const common::SweepPoint& p : list.points) result.append(QPointF(p.frequency, y(p)));
    return result;
}

}  // namespace

QList<QPointF> AmplitudePoints(const Column& column, const calculations::LineFields& fields) {
    return Points(column, fields, [](const common::SweepPoint& p) { return p.amplitude; });
}

QList<QPointF> PhasePoints(const Column& column, const calculations::LineFields& fields) {
    return Points(column, fields, [](const common::SweepPoint& p) { return p.phase; });
}
