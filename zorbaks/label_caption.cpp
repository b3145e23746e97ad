#include "zorbaks/label_caption.h"

#include <QLabel>

namespace zorbaks {

void SetCaption(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

void FitLabelsToText(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>()) label->adjustSize();
}

}  // namespace zorbaks
