#pragma once
// Labels that size themselves to their text, as the window designs expect.
#include <QString>

class QLabel;
class QWidget;

namespace zorbaks {

// Sets the label's text and resizes the label to fit it.
void SetCaption(QLabel* label, const QString& text);

// Resizes every label of the window to its text (after fonts are set).
void FitLabelsToText(QWidget* window);

}  // namespace zorbaks
