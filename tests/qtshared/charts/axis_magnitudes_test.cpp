// A chart fitted to its store at any magnitude: the labels read back as
// numbers in equal steps inside the axis's range, all distinct and none cut
// short, in fixed notation or the memos' exponent form; a curve whose values
// differ fills at least half of the plot's height.
#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "common/number_text.h"
#include "qtshared/charts/axis_fit.h"
#include "qtshared/store/point_store.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/store_line_chart.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "tests/common/separator_guard.h"
#include "tests/qtshared/chart_probe.h"

namespace {

using qtshared::PointColumn;

struct Chart {
    qtshared::ZoomChartView view;
    qtshared::PointStore store;
    qtshared::StoreChart* binding;

    explicit Chart(QSize size = {481, 297}) {
        view.resize(size);
        binding = qtshared::AddStoreLineSeries(view, QStringLiteral("Series1"), QPen(Qt::red), PointColumn::Amplitude);
        binding->setStore(&store);
        view.show();
    }
    // 21 points from `from` to `to` over the band (by default 6.4e9 ... 9.6e9
    // Hz), rising and falling so that both ends lie inside.
    void run(double from, double to, double lowest = 6.4e9, double highest = 9.6e9) {
        store.clear();
        for (int k = 0; k <= 20; ++k) {
            const double share = k <= 10 ? k / 10.0 : (20 - k) / 10.0;
            store.append(lowest + (highest - lowest) * k / 20, from + (to - from) * share, 0);
        }
        store.endRun();
        SettleChart(&view);
    }
    QValueAxis* axis(Qt::Orientation orientation) const {
        return qobject_cast<QValueAxis*>(view.chart()->axes(orientation).value(0));
    }
};

// Every label a number (ReadStrict), ascending in equal steps inside the
// axis's range, at least two, none running into the next or off the chart.
void ExpectReadableLabels(Chart& c, Qt::Orientation orientation, const std::string& what) {
    const QList<AxisLabel> items = AxisLabelItems(&c.view, orientation);
    QStringList texts;
    for (const AxisLabel& item : items) texts.append(item.text);
    ASSERT_GE(texts.size(), 2) << what << ": " << texts.join(" | ").toStdString();
    const QRectF chart = c.view.chart()->mapRectToScene(c.view.chart()->rect());
    for (qsizetype k = 0; k < items.size(); ++k) {
        EXPECT_TRUE(chart.contains(items[k].box)) << what << ": " << texts[k].toStdString() << " cut off";
        if (k > 0) {
            EXPECT_FALSE(items[k].box.intersects(items[k - 1].box)) << what << ": " << texts.join(" | ").toStdString();
        }
    }
    QList<long double> values;
    for (const QString& text : texts) {
        try {
            values.append(
                common::ReadStrict(LabelInBaseUnit(text, c.binding->unitPower(orientation)).toStdString()).value());
        } catch (const std::exception&) {
            ADD_FAILURE() << what << ": label '" << text.toStdString() << "' does not read as a number";
            return;
        }
    }
    // Labels of up to 18 digits read back to within a few units in the
    // last place of a long double.
    const long double readError =
        std::max(std::abs(values.first()), std::abs(values.last())) * 4 * std::numeric_limits<long double>::epsilon();
    const long double step = values[1] - values[0];
    const long double slack = std::abs(step) * 1e-6L + readError;
    EXPECT_GT(step, 0) << what;
    for (qsizetype k = 1; k < values.size(); ++k)
        EXPECT_LE(std::abs(values[k] - values[k - 1] - step), slack) << what << ": " << texts.join(" | ").toStdString();
    const QValueAxis* axis = c.axis(orientation);
    const qtshared::AxisCoordinates coordinates = CoordinatesOf(&c.view, orientation);
    EXPECT_GE(values.first(), coordinates.valueAt(axis->min()) - slack)
        << what << ": " << texts.join(" | ").toStdString();
    EXPECT_LE(values.last(), coordinates.valueAt(axis->max()) + slack)
        << what << ": " << texts.join(" | ").toStdString();
}

// The share of the plot's height the drawn curve spans.
double CurveHeightShare(Chart& c) {
    auto* series = qobject_cast<QLineSeries*>(c.view.chart()->series().value(0));
    const QList<QPointF> points = series->points();
    double top = INFINITY, bottom = -INFINITY;
    for (const QPointF& p : points) {
        const double y = c.view.chart()->mapToPosition(p, series).y();
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return (bottom - top) / c.view.chart()->plotArea().height();
}

TEST(AxisMagnitudes, LabelsReadBackAndCurvesFillThePlotAtEveryMagnitude) {
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (double magnitude : {1e-300, 1e-15, 1.0, 1e15, 1e300}) {
            for (double relative : {1e-15, 1e-12, 1e-9, 1e-6, 1e-3, 1.0, 1e3}) {
                const struct {
                    const char* name;
                    double from, to;
                } stores[] = {
                    {"positive", magnitude, magnitude * (1 + relative)},
                    {"negative", -magnitude * (1 + relative), -magnitude},
                    {"mixed signs", -magnitude / 3, magnitude * (2.0 / 3 + relative)},
                };
                for (const auto& s : stores) {
                    Chart c;
                    c.run(s.from, s.to);
                    const std::string what = std::string(s.name) + " at " +
                                             QString::number(magnitude, 'g', 3).toStdString() + ", relative span " +
                                             QString::number(relative, 'g', 3).toStdString() + ", separator " +
                                             separator;
                    ExpectReadableLabels(c, Qt::Vertical, what + ", y");
                    ExpectReadableLabels(c, Qt::Horizontal, what + ", x");
                    EXPECT_GE(CurveHeightShare(c), 0.5) << what;
                    EXPECT_LE(CurveHeightShare(c), 1.0 + 1e-9) << what;
                }
            }
        }
    }
}

// Zoomed ranges of every width on the charts of both programs (mirtal's
// tab charts, zorbaks's chart windows, with their margins): each label
// whole on the chart and apart from its neighbours, at both separators.
TEST(AxisMagnitudes, LabelsOfZoomedRangesStayWholeAndApart) {
    const struct {
        const char* name;
        QSize size;
        QMargins margins;
        int pixelFont;  // 0: the default font
    } charts[] = {{"mirtal", {481, 297}, {0, 14, 4, 10}, 11}, {"zorbaks", {632, 417}, {10, 30, 10, 10}, 0}};
    const double f = 6.4e9;
    const double up1 = std::nextafter(f, INFINITY), up3 = std::nextafter(std::nextafter(up1, INFINITY), INFINITY);
    const struct {
        const char* name;
        double low, high;
    } ranges[] = {
        {"one double", f, up1},
        {"three doubles", f, up3},
        {"a thousandth of a hertz", f + 0.5, f + 0.501},
        {"a tenth of a hertz", f + 0.553, f + 0.647},
        {"0.0937 Hz", f + 0.5461, f + 0.6398},
        {"one hertz", f, f + 1},
        {"a kilohertz", f + 123.4, f + 1123.4},
        {"the band", 6.4e9, 9.6e9},
        {"one hertz to a petahertz", 1, 1e15},
        {"very wide", -1e300, 1e300},
    };
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (const auto& chart : charts) {
            Chart c(chart.size);
            c.view.chart()->setMargins(chart.margins);
            if (chart.pixelFont > 0) {
                // mirtal's labels: Arial at 11 pixels.
                QFont font(QStringLiteral("Arial"));
                font.setPixelSize(chart.pixelFont);
                for (QAbstractAxis* axis : c.view.chart()->axes()) axis->setLabelsFont(font);
            }
            c.run(0.0059178583950, 0.0059178583970, 6.4e9, 6.4e9 + 1);
            for (const auto& range : ranges)
                for (Qt::Orientation zoomed : {Qt::Horizontal, Qt::Vertical}) {
                    // Zoomed along one axis, from the fitted view.
                    c.view.showFittedView();
                    c.binding->showRange(zoomed, range.low, range.high);
                    SettleChart(&c.view);
                    const std::string what = std::string(chart.name) + ", " + range.name + " along " +
                                             (zoomed == Qt::Horizontal ? "x" : "y") + ", separator " + separator;
                    ExpectReadableLabels(c, Qt::Horizontal, what + ", x");
                    ExpectReadableLabels(c, Qt::Vertical, what + ", y");
                }
            // Narrow rectangles dragged anywhere on the plot of a band a
            // few hertz wide.
            for (const double from : {0.0, 0.45, 0.95})
                for (int width = 16; width <= 64; width += 3) {
                    c.view.showFittedView();
                    SettleChart(&c.view);
                    const QRectF plot = c.view.chart()->plotArea();
                    const double left = plot.left() + from * (plot.width() - width);
                    c.view.zoomInto(QRectF(left, plot.top() + 10, width, plot.height() - 20));
                    SettleChart(&c.view);
                    const std::string what = std::string(chart.name) + ", " + std::to_string(width) + " px from " +
                                             std::to_string(from) + ", separator " + separator;
                    ExpectReadableLabels(c, Qt::Horizontal, what + ", x");
                    ExpectReadableLabels(c, Qt::Vertical, what + ", y");
                }
        }
    }
}

// A frequency axis labels its ticks in the prefixed unit that fits the
// range on view (its title says which), chosen again on every zoom; the
// labels read back, with the prefix applied, to their ticks.
TEST(AxisMagnitudes, FrequencyAxesChooseTheirPrefixForTheRangeOnView) {
    const struct {
        double low, high;
        const char* title;
        double zoomLow, zoomHigh;
        const char* zoomTitle;
    } cases[] = {
        {1, 9, "f, Гц", 3, 3.000001, "f, Гц"},
        {100, 900000, "f, кГц", 100, 900, "f, Гц"},
        {2e6, 3e8, "f, МГц", 2.5e6, 2.50001e6, "f, МГц"},
        {1e7, 8.3e9, "f, ГГц", 1e7, 9e8, "f, МГц"},
        {6.4e9, 9.6e9, "f, ГГц", 6400000000.46, 6400000000.52, "f, ГГц"},
        {6.4e9, 6400000001.0, "f, ГГц", 6400000000.0, std::nextafter(6400000000.0, INFINITY), "f, ГГц"},
        {1e12, 1e15, "f, ТГц", 1e12, 1e12 + 1, "f, ТГц"},
        {1, 1e15, "f, ТГц", 1, 999, "f, Гц"},
    };
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        for (const auto& c : cases) {
            Chart c0;
            c0.run(0.5, 0.75, c.low, c.high);
            const std::string what = QString::number(c.low, 'g', 17).toStdString() + " to " +
                                     QString::number(c.high, 'g', 17).toStdString() + ", separator " + separator;
            EXPECT_EQ(c0.axis(Qt::Horizontal)->titleText(), QString::fromUtf8(c.title)) << what;
            ExpectReadableLabels(c0, Qt::Horizontal, what);
            c0.binding->showRange(Qt::Horizontal, c.zoomLow, c.zoomHigh);
            SettleChart(&c0.view);
            EXPECT_EQ(c0.axis(Qt::Horizontal)->titleText(), QString::fromUtf8(c.zoomTitle)) << what << ", zoomed";
            ExpectReadableLabels(c0, Qt::Horizontal, what + ", zoomed");
            // A zoom back to all points chooses again.
            c0.view.showFittedView();
            SettleChart(&c0.view);
            EXPECT_EQ(c0.axis(Qt::Horizontal)->titleText(), QString::fromUtf8(c.title)) << what << ", fitted again";
        }
    }
}

// The case of the amplitude chart with a very high conductivity: values of
// about 1e-15 to 1e-13 fill the plot and are labelled in exponent form.
TEST(AxisMagnitudes, TinyAmplitudesAreDrawnAndLabelledInExponentForm) {
    SeparatorGuard comma(',');
    Chart c;
    c.run(2.48e-15, 7.16e-14);
    EXPECT_GE(CurveHeightShare(c), 0.9);
    const QStringList labels = AxisLabels(&c.view, Qt::Vertical);
    ASSERT_GE(labels.size(), 2);
    for (const QString& label : labels)
        EXPECT_TRUE(label.contains(QLatin1String("E-1")) && !label.contains(QLatin1Char('.'))) << label.toStdString();
}

// A band one hertz wide at 6.4 GHz, as a narrow band of wavelengths gives:
// the long labels at both ends of the axis stick out past the plot, and the
// chart makes room for them.
TEST(AxisMagnitudes, LabelsAtTheEndsOfTheAxisStayWholeOnTheChart) {
    for (const char separator : {'.', ','}) {
        SeparatorGuard guard(separator);
        Chart c;
        c.view.chart()->setMargins(QMargins(0, 14, 4, 10));
        c.run(0.0059178583950, 0.0059178583970, 6.4e9, 6.4e9 + 1);
        const std::string what = std::string("one hertz, separator ") + separator;
        ExpectReadableLabels(c, Qt::Horizontal, what);
        ExpectReadableLabels(c, Qt::Vertical, what);
        const QStringList x = AxisLabels(&c.view, Qt::Horizontal);
        ASSERT_FALSE(x.isEmpty());
        EXPECT_EQ(x.first().toStdString(), std::string("6") + separator + "4000000000") << what;
        EXPECT_EQ(x.last().toStdString(), std::string("6") + separator + "4000000010") << what;
    }
}

}  // namespace
