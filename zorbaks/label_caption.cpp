/*
 * Sizes every QLabel under the window, at any depth, to its text.
 */
#include "zorbaks/label_caption.h"

#include <QLabel>

namespace zorbaks {

void FitLabelsToText(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) label->adjustSize();
}

}  // namespace zorbaks
