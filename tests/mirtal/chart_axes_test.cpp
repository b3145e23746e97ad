// The two charts of the window as the user sees them: axis labels that name
// the values drawn after any earlier run, nothing stale after a failed run,
// the memos' decimal separator, and zoom with the mouse.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

#include <algorithm>
#include <functional>

#include "qtshared/charts/axis_fit.h"
#include "tests/qtshared/chart_probe.h"
#include "tests/common/separator_guard.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "tests/mirtal/mirtal_window_fixture.h"

namespace {

struct Fields {
    const char* length;
    const char* radius;
    const char* lambdaMax;
    const char* lambdaMin;
};

const Fields kWorkedExample{"10", "17", "0.046875", "0.03125"};
const Fields kOnePoint{"10", "17", "0.03125", "0.046875"};  // the band upside down
const Fields kNegativeRadius{"10", "-17", "0.046875", "0.03125"};
// Twenty steps over about 2e-4 Hz: frequencies and both figures nearly constant.
const Fields kNarrowBand{"10", "17", "0.04", "0.039999999999999"};

// The tick labels of both axes lie whole on the chart, and no two of one
// axis touch.
void ExpectWholeAndApart(QChartView* view, const std::string& what) {
    const QRectF chart = view->chart()->mapRectToScene(view->chart()->rect());
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const QList<AxisLabel> labels = AxisLabelItems(view, orientation);
        QStringList texts;
        for (const AxisLabel& label : labels) texts.append(label.text);
        const std::string shown =
            what + (orientation == Qt::Horizontal ? " x: " : " y: ") + texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_GE(labels.size(), 2) << shown;
        for (qsizetype k = 0; k < labels.size(); ++k) {
            EXPECT_TRUE(chart.contains(labels[k].box)) << shown;
            if (k > 0) {
                EXPECT_FALSE(labels[k].box.intersects(labels[k - 1].box)) << shown;
            }
        }
    }
}

// No text of the chart (labels, axis titles, the title and the foot text)
// covers another, and each lies whole on the chart.
void ExpectNothingCovered(QChartView* view, const std::string& what) {
    const QList<AxisLabel> texts = VisibleTexts(view);
    const QRectF chart = view->chart()->mapRectToScene(view->chart()->rect());
    for (qsizetype k = 0; k < texts.size(); ++k) {
        EXPECT_TRUE(chart.contains(texts[k].box)) << what << ": " << texts[k].text.toStdString();
        for (qsizetype m = k + 1; m < texts.size(); ++m) {
            EXPECT_FALSE(texts[k].box.intersects(texts[m].box))
                << what << ": '" << texts[k].text.toStdString() << "' and '" << texts[m].text.toStdString() << "'";
        }
    }
}

// The charts' tab in front.
class ChartAxesTest : public MirtalWindowTest {
protected:
    ChartAxesTest() { child<QTabWidget>("PageControl1")->setCurrentWidget(child<QWidget>("TabSheet2")); }

    // A calculation with copper walls.
    void run(const Fields& fields) {
        setText("Edit1", fields.length);
        setText("Edit5", "30");
        setText("Edit2", fields.radius);
        child<QComboBox>("ComboBox1")->setCurrentIndex(0);
        setText("Edit3", fields.lambdaMax);
        setText("Edit4", fields.lambdaMin);
        click("Button1");
    }

    static QList<QPointF> Points(QChartView* view) {
        return qobject_cast<QLineSeries*>(view->chart()->series().value(0))->points();
    }
    static QValueAxis* Axis(QChartView* view, Qt::Orientation orientation) {
        return qobject_cast<QValueAxis*>(view->chart()->axes(orientation).value(0));
    }

    // The tick labels of both axes name values of the axis's range, on the
    // points' side of zero, and bracket the points of a span too narrow to
    // label as it is.
    void expectLabelsNameThePoints(const char* name, const char* after) {
        QChartView* view = chart(name);
        const QList<QPointF> points = Points(view);
        ASSERT_FALSE(points.isEmpty()) << name;
        for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            // The series holds the axis's coordinates of the values.
            const qtshared::AxisCoordinates coordinates = CoordinatesOf(view, orientation);
            QList<double> values;
            for (const QPointF& p : points)
                values.append(static_cast<double>(coordinates.valueAt(orientation == Qt::Horizontal ? p.x() : p.y())));
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            const QList<double> labels = AxisLabelValues(view, orientation);
            const std::string what =
                std::string(name) + (orientation == Qt::Horizontal ? " x" : " y") + " after " + after;
            ASSERT_GE(labels.size(), 2) << what;
            EXPECT_EQ(std::adjacent_find(labels.begin(), labels.end(), std::greater_equal<>()), labels.end()) << what;
            EXPECT_GE(labels.first(), ValueMin(view, orientation)) << what;
            EXPECT_LE(labels.last(), ValueMax(view, orientation)) << what;
            if (qtshared::ShownRange(*low, *high) != std::pair(*low, *high)) {
                EXPECT_LE(labels.first(), *low) << what;
                EXPECT_GE(labels.last(), *high) << what;
            }
            for (double label : labels) EXPECT_GE(label, 0) << what;
            EXPECT_LE(ValueMin(view, orientation), *low) << what;
            EXPECT_GE(ValueMax(view, orientation), *high) << what;
        }
    }
};

TEST_F(ChartAxesTest, ANarrowBandIsLabelledFromItsOwnPointsAfterAnyRun) {
    const struct {
        const char* name;
        const Fields* first;
    } before[] = {{"a one-point run", &kOnePoint},
                  {"a negative-radius run", &kNegativeRadius},
                  {"the worked example", &kWorkedExample}};
    for (const auto& previous : before) {
        run(*previous.first);
        chart("Chart1");
        chart("Chart2");  // both charts have shown the earlier run
        run(kNarrowBand);
        ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
        expectLabelsNameThePoints("Chart1", previous.name);
        expectLabelsNameThePoints("Chart2", previous.name);
    }
}

// A chart whose tab was in the background during a run looks as it does
// after the reverse drag has fitted it again on screen.
TEST_F(ChartAxesTest, AChartHiddenDuringTheRunIsLaidOutAsARestoredOne) {
    auto* pages = child<QTabWidget>("PageControl1");
    auto* charts = child<QTabWidget>("PageControl2");
    charts->setCurrentWidget(child<QWidget>("TabSheet3"));
    pages->setCurrentWidget(child<QWidget>("TabSheet1"));
    run(kWorkedExample);
    pages->setCurrentWidget(child<QWidget>("TabSheet2"));
    SettleChart(child<qtshared::ZoomChartView>("Chart1"));
    pages->setCurrentWidget(child<QWidget>("TabSheet1"));
    child<QLineEdit>("Edit1")->setText("10");
    child<QComboBox>("ComboBox1")->setCurrentIndex(1);  // "Латунь "
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    pages->setCurrentWidget(child<QWidget>("TabSheet2"));
    for (const char* name : {"Chart2", "Chart1"}) {
        qtshared::ZoomChartView* view = chart(name);
        const QRectF plot = view->chart()->plotArea();
        const QStringList x = AxisLabels(view, Qt::Horizontal);
        const QStringList y = AxisLabels(view, Qt::Vertical);
        view->showFittedView();
        EXPECT_GE(x.size(), 2) << name;
        EXPECT_EQ(x, AxisLabels(view, Qt::Horizontal)) << name;
        EXPECT_EQ(y, AxisLabels(view, Qt::Vertical)) << name;
        EXPECT_EQ(plot, view->chart()->plotArea()) << name;
    }
}

TEST_F(ChartAxesTest, AFailedRunLeavesNoLabelsOrGrid) {
    for (const Fields* first : {&kOnePoint, &kNegativeRadius}) {
        run(*first);
        run(kNarrowBand);
        ASSERT_GT(GridLinesInPlot(chart("Chart1")), 0);
        run({"10", "17", "", "0.039999999999999"});
        ASSERT_EQ(errors.size(), 1);
        errors.clear();
        for (const char* name : {"Chart1", "Chart2"}) {
            QChartView* view = chart(name);
            EXPECT_EQ(AxisLabels(view, Qt::Horizontal), QStringList()) << name;
            EXPECT_EQ(AxisLabels(view, Qt::Vertical), QStringList()) << name;
            EXPECT_EQ(GridLinesInPlot(view), 0) << name;
        }
    }
}

TEST_F(ChartAxesTest, LabelsUseTheMemosDecimalSeparator) {
    // The fields are read with the same separator.
    SeparatorGuard comma(',');
    run({"10", "17", "0,046875", "0,03125"});
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    const QStringList labels = AxisLabels(chart("Chart1"), Qt::Vertical);
    ASSERT_GE(labels.size(), 2);
    for (const QString& label : labels) {
        EXPECT_TRUE(label.contains(QLatin1Char(','))) << label.toStdString();
        EXPECT_FALSE(label.contains(QLatin1Char('.'))) << label.toStdString();
    }
}

TEST_F(ChartAxesTest, BothChartsZoomAndComeBackToAllPoints) {
    run(kWorkedExample);
    for (const char* name : {"Chart1", "Chart2"}) {
        qtshared::ZoomChartView* view = chart(name);
        const QRectF plot = view->chart()->plotArea();
        const auto at = [&](double across, double down) {
            return view->mapFromScene(
                view->chart()->mapToScene(plot.left() + across * plot.width(), plot.top() + down * plot.height()));
        };
        const auto drag = [&](QPoint from, QPoint to) {
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
            QTest::mouseMove(view->viewport(), to);
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
        };
        QValueAxis* x = Axis(view, Qt::Horizontal);
        QValueAxis* y = Axis(view, Qt::Vertical);
        const QList<QPointF> points = Points(view);
        const auto [yLow, yHigh] =
            std::minmax_element(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });

        drag(at(0.25, 0.25), at(0.75, 0.75));
        EXPECT_GT(x->min(), 6.4e9 + 0.2 * 3.2e9) << name;
        EXPECT_LT(x->max(), 9.6e9 - 0.2 * 3.2e9) << name;
        EXPECT_GT(y->max() - y->min(), 0) << name;
        EXPECT_LT(y->max() - y->min(), 0.6 * (yHigh->y() - yLow->y())) << name;

        drag(at(0.75, 0.75), at(0.25, 0.25));
        EXPECT_EQ(x->min(), 6.4e9) << name;
        EXPECT_EQ(x->max(), 9.6e9) << name;
        EXPECT_EQ(y->min(), yLow->y()) << name;
        EXPECT_EQ(y->max(), yHigh->y()) << name;
    }
}

// A band a few doubles wide zoomed by narrow rectangles anywhere on the
// plot: each label stays whole on the chart and apart from its neighbours.
TEST_F(ChartAxesTest, LabelsOfANarrowZoomStayApart) {
    const Fields band{"10", "17", "0.046875", "0.04687499999999"};
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        Fields typed = band;
        const std::string max = QString::fromLatin1(band.lambdaMax).replace('.', separator).toStdString();
        const std::string min = QString::fromLatin1(band.lambdaMin).replace('.', separator).toStdString();
        typed.lambdaMax = max.c_str();
        typed.lambdaMin = min.c_str();
        for (const char* name : {"Chart1", "Chart2"})
            for (const double from : {0.02, 0.3, 0.6, 0.9})
                for (const int width : {20, 30, 45}) {
                    run(typed);
                    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
                    qtshared::ZoomChartView* view = chart(name);
                    const QRectF plot = view->chart()->plotArea();
                    const QPoint start = view->mapFromScene(view->chart()->mapToScene(
                        plot.left() + from * (plot.width() - width), plot.top() + 0.1 * plot.height()));
                    const QPoint end = start + QPoint(width, static_cast<int>(0.8 * plot.height()));
                    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
                    QTest::mouseMove(view->viewport(), end);
                    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, end);
                    const std::string what = std::string(name) + " from " + std::to_string(from) + ", " +
                                             std::to_string(width) + " px, '" + separator + "'";
                    ExpectWholeAndApart(view, what);
                }
    }
}

// Each chart names its axes with quantity and unit, the frequency in the
// prefix of the range on view, and at the window's size no text covers
// another, before and after a narrow zoom.
TEST_F(ChartAxesTest, AxisTitlesNameQuantityAndUnitAndNothingCoversAnything) {
    run(kWorkedExample);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    const struct {
        const char* name;
        const char* title;
    } charts[] = {{"Chart1", "α, Нп/м"}, {"Chart2", "φ, рад"}};
    for (const auto& c : charts) {
        qtshared::ZoomChartView* view = chart(c.name);
        EXPECT_EQ(Axis(view, Qt::Horizontal)->titleText(), QStringLiteral("f, ГГц")) << c.name;
        EXPECT_EQ(Axis(view, Qt::Vertical)->titleText(), QString::fromUtf8(c.title)) << c.name;
        QStringList shown;
        for (const AxisLabel& text : VisibleTexts(view)) shown.append(text.text);
        // The axis titles, the chart's title and its foot text are among the texts looked at.
        for (const QString& text : {QStringLiteral("f, ГГц"), QString::fromUtf8(c.title), QStringLiteral("f")})
            EXPECT_TRUE(shown.contains(text)) << c.name << ": " << shown.join(" | ").toStdString();
        EXPECT_GE(shown.size(), 9) << c.name << ": " << shown.join(" | ").toStdString();
        ExpectNothingCovered(view, std::string(c.name) + " fitted");
        const QRectF plot = view->chart()->plotArea();
        const QPoint start =
            view->mapFromScene(view->chart()->mapToScene(plot.left() + 0.4 * plot.width(), plot.top() + 5));
        const QPoint end = start + QPoint(30, static_cast<int>(plot.height()) - 10);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, start);
        QTest::mouseMove(view->viewport(), end);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, end);
        EXPECT_EQ(Axis(view, Qt::Horizontal)->titleText(), QStringLiteral("f, ГГц")) << c.name;
        ExpectNothingCovered(view, std::string(c.name) + " zoomed");
    }
}

}  // namespace
