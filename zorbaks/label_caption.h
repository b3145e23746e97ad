#pragma once
// Labels that size themselves to their text, as the window designs expect.
class QWidget;

namespace zorbaks {

// Resizes every label of the window to its text (after fonts are set).
void FitLabelsToText(QWidget* window);

}  // namespace zorbaks
