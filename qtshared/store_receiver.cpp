/*
 * Shows a summary value in its label; an index past the label list gives null from QList::value
 * and is skipped.
 */
#include "store_receiver.h"

#include <QLabel>

#include "number_string.h"

namespace qtshared {

void StoreReceiver::takeSummary(num::Summary which, double value) {
    QLabel* label = summaryLabels_.value(static_cast<qsizetype>(which));
    if (!label) return;
    label->setText(NumberText(value));
    label->adjustSize();
}

}  // namespace qtshared
