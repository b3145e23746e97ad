#pragma once
// The label in which a window tells how its next run will end: placed in
// free space of the window's design, wrapping its text, and dark red while
// the run will fail.
#include <QString>

class QLabel;
class QRect;
class QWidget;

namespace qtshared {

// A wrapping, top-aligned label named `name` at `geometry` in `parent`.
QLabel* NewForecastLabel(QWidget* parent, const QString& name, const QRect& geometry);

// Dark red for a run that will fail; the window's own colours otherwise.
void ShowForecastColour(QLabel* label, bool failure);

}  // namespace qtshared
