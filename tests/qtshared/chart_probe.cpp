/*
 * Reads back what a chart shows by walking its scene's graphics items, for tests to compare with
 * expected values. Axis ends come from the value axis through the StoreChart binding's
 * coordinates. Tick labels are text items chosen by where their boxes lie against the plot, with
 * axis titles dropped by matching text, then sorted by position. AxisLabelValues turns those label
 * texts into numbers in the base unit through LabelInBaseUnit. Every reader that inspects items
 * first calls SettleChart so the layout and item boxes are current.
 */
#include "tests/qtshared/chart_probe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>

#include <algorithm>

#include "common/decimal_separator.h"
#include "qtshared/charts/store_chart.h"

namespace {

// Item boxes are compared in scene coordinates, so the plot area is mapped there first.
QRectF PlotInScene(QChartView* view) { return view->chart()->mapRectToScene(view->chart()->plotArea()); }

}  // namespace

qtshared::AxisCoordinates CoordinatesOf(QChartView* view, Qt::Orientation orientation) {
    const qtshared::StoreChart* binding = qtshared::StoreChart::of(view->chart());
    // A chart without a binding gets default-constructed coordinates.
    return binding ? binding->coordinates(orientation) : qtshared::AxisCoordinates{};
}

double ValueMin(QChartView* view, Qt::Orientation orientation) {
    const auto* axis = qobject_cast<const QValueAxis*>(view->chart()->axes(orientation).value(0));
    // The axis holds coordinates; valueAt turns its end back into a value, whose precision is then
    // narrowed to double.
    return static_cast<double>(CoordinatesOf(view, orientation).valueAt(axis->min()));
}
double ValueMax(QChartView* view, Qt::Orientation orientation) {
    const auto* axis = qobject_cast<const QValueAxis*>(view->chart()->axes(orientation).value(0));
    return static_cast<double>(CoordinatesOf(view, orientation).valueAt(axis->max()));
}

void SettleChart(QChartView* view) {
    // Pending events are delivered, the chart's layout is activated, then the events that
    // activation posted are delivered too.
    QCoreApplication::processEvents();
    if (view->chart()->layout()) view->chart()->layout()->activate();
    QCoreApplication::processEvents();
}

QList<AxisLabel> AxisLabelItems(QChartView* view, Qt::Orientation orientation) {
    SettleChart(view);
    const QRectF plot = PlotInScene(view);
    QStringList titles;
    for (const QAbstractAxis* axis : view->chart()->axes()) titles.append(axis->titleText());
    QList<std::pair<double, AxisLabel>> found;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty()) continue;
        // The axis titles are text items as well.
        if (titles.contains(text->toPlainText())) continue;
        const QRectF box = text->sceneBoundingRect();
        // One pixel of slack lets a label touching the plot's edge count; horizontal labels sort
        // by centre x, vertical ones by negated centre y, so the lowest comes first since scene y
        // grows downwards.
        if (orientation == Qt::Horizontal && box.top() >= plot.bottom() - 1)
            found.append({box.center().x(), {text->toPlainText(), box}});
        else if (orientation == Qt::Vertical && box.right() <= plot.left() + 1)
            found.append({-box.center().y(), {text->toPlainText(), box}});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<AxisLabel> labels;
    for (const auto& label : found) labels.append(label.second);
    return labels;
}

QStringList AxisLabels(QChartView* view, Qt::Orientation orientation) {
    QStringList texts;
    for (const AxisLabel& label : AxisLabelItems(view, orientation)) texts.append(label.text);
    return texts;
}

QString LabelInBaseUnit(QString label, int unitPower) {
    if (unitPower == 0) return label;
    // For "1,5E3" at 12, e is 3, the part after it (3) plus 12 gives "1,5E15"; a label without an
    // exponent gets one appended, "6,4" at 9 giving "6,4E9".
    const qsizetype e = label.indexOf(QLatin1Char('E'));
    if (e < 0) return label + QLatin1Char('E') + QString::number(unitPower);
    return label.left(e + 1) + QString::number(label.mid(e + 1).toInt() + unitPower);
}

QList<double> AxisLabelValues(QChartView* view, Qt::Orientation orientation) {
    const qtshared::StoreChart* binding = qtshared::StoreChart::of(view->chart());
    const int unitPower = binding ? binding->unitPower(orientation) : 0;
    QList<double> values;
    for (QString text : AxisLabels(view, orientation)) {
        text = LabelInBaseUnit(text, unitPower);
        text.replace(QLatin1Char(common::DecimalSeparator()), QLatin1Char('.'));
        bool ok = false;
        values.append(text.toDouble(&ok));
        EXPECT_TRUE(ok) << "label '" << text.toStdString() << "' is not a number";
    }
    return values;
}

QList<AxisLabel> VisibleTexts(QChartView* view) {
    SettleChart(view);
    QList<AxisLabel> texts;
    for (QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible()) continue;
        // Both kinds of text item are collected, since a chart draws its texts with either.
        if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && !text->toPlainText().isEmpty()) {
            // The rotated title of a vertical axis: its box as drawn.
            texts.append({text->toPlainText(), text->sceneBoundingRect()});
        } else if (const auto* simple = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                   simple && !simple->text().isEmpty()) {
            texts.append({simple->text(), simple->sceneBoundingRect()});
        }
    }
    return texts;
}

int GridLinesInPlot(QChartView* view) {
    SettleChart(view);
    const QRectF inside = PlotInScene(view).adjusted(1, 1, -1, -1);
    int count = 0;
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* line = dynamic_cast<QGraphicsLineItem*>(item);
        if (!line || !line->isVisible()) continue;
        // A grid line crosses the plot; the axis line and tick marks lie on
        // or outside its edges.
        if (inside.contains(line->mapToScene(line->line().center()))) ++count;
    }
    return count;
}

int VisibleLines(QChartView* view) {
    SettleChart(view);
    int count = 0;
    for (QGraphicsItem* item : view->scene()->items())
        if (auto* line = dynamic_cast<QGraphicsLineItem*>(item); line && line->isVisible()) ++count;
    return count;
}
