#pragma once
// Where a chart view draws a value, and the mouse moving over the view as the
// window system moves it.
#include <QAbstractSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QMouseEvent>
#include <QTest>

#include <algorithm>
#include <cmath>

// The viewport pixel where the chart's first series draws `value`, kept a
// pixel inside the plot area (the first and last points lie on its edges).
inline QPoint ViewportPointOf(QChartView* view, QPointF value) {
    QChart* chart = view->chart();
    const QPointF inChart = chart->mapToPosition(value, chart->series().value(0));
    const QRectF plot = chart->plotArea().adjusted(1, 1, -1, -1);
    const QPointF inside(std::clamp(inChart.x(), plot.left(), plot.right()),
                         std::clamp(inChart.y(), plot.top(), plot.bottom()));
    const QPointF scene = chart->mapToScene(inside);
    const QPointF viewport = view->mapFromScene(scene);
    return QPoint(static_cast<int>(std::lround(viewport.x())), static_cast<int>(std::lround(viewport.y())));
}

// A point of the plot at the given shares of its width and height from its upper left.
inline QPoint PlotPoint(QChartView* view, double across, double down) {
    const QRectF p = view->chart()->plotArea();
    return view->mapFromScene(view->chart()->mapToScene(p.left() + across * p.width(), p.top() + down * p.height()));
}

// QTest moves the cursor itself (QCursor::setPos) when no button is down, so
// the move comes from the platform, to the window on top at that place; a
// move to where the cursor already is never arrives.
inline void Hover(QChartView* view, QPoint at) { QTest::mouseMove(view->viewport(), at); }

// The same move handed straight to the viewport, for windows that overlap
// other windows of the program.
inline void SendHover(QChartView* view, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
}
