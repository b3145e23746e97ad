#pragma once
// The menu command that saves a window's points: it asks for a file name and
// writes the file; a failure shows the error box.
class QAction;
class QMenu;
class QWidget;

namespace qtshared {

struct PointSource;

// Adds "Сохранить данные…": the points as CSV. `owner` is the widget that
// shows the points (a memo, a chart view): the dialog's parent; the command
// goes with it when it is destroyed.
QAction* AddSaveDataAction(QMenu& menu, QWidget& owner, PointSource points);

}  // namespace qtshared
