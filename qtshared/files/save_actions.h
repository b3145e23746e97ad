#pragma once
// The menu commands that save a window's results: each asks for a file name
// and writes the file; a failure shows the error box.
class QAction;
class QChartView;
class QMenu;
class QWidget;

namespace qtshared {

struct PointSource;

// Adds "Сохранить изображение…": the chart as shown, PNG or SVG by the
// chosen name. The command goes with the view when the view is destroyed.
QAction* AddSaveImageAction(QMenu& menu, QChartView& view);

// Adds "Сохранить данные…": the points as CSV. `owner` is the widget that
// shows the points (a memo, a chart view): the dialog's parent; the command
// goes with it when it is destroyed.
QAction* AddSaveDataAction(QMenu& menu, QWidget& owner, PointSource points);

}  // namespace qtshared
