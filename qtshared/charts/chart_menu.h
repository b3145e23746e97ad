#pragma once
// The right-click menu of a chart: "Сохранить изображение…" (the chart as
// shown, PNG or SVG) and "Сохранить данные…" (every point of the store that
// feeds the chart, in delivery order, as CSV, the same bytes as
// linesweep --csv), then "Показать всё" (the fitted view of all points, as the
// reverse drag brings back).
class QAction;
class QChartView;
class QMenu;

namespace qtshared {

struct PointSource;

// Gives the view its menu (objectName "ChartMenu"), opened by the right
// button; the menu belongs to the view.
QMenu* AttachChartMenu(QChartView& view);

// Adds "Показать всё" to the menu: it brings back the view fitted to all
// points of the chart's store, as the reverse drag does.
QAction* AddShowAllAction(QMenu& menu, QChartView& view);

// The points of the store that feeds the view's chart at the moment they are
// read: none for a chart without a store.
PointSource ChartStorePoints(const QChartView& view);

}  // namespace qtshared
