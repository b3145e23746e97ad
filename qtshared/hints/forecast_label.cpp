#include "qtshared/hints/forecast_label.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace qtshared {

QLabel* NewForecastLabel(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void ShowForecastColour(QLabel* label, bool failure) {
    QPalette palette;
    palette.setColor(QPalette::WindowText, QColor(0x99, 0, 0));
    // An empty palette lets the label inherit the window's colours again.
    label->setPalette(failure ? palette : QPalette());
}

}  // namespace qtshared
