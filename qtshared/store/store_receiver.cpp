/*
 * Shows a receiver's summary values in their labels.
 */
#include "qtshared/store/store_receiver.h"

#include <QLabel>

#include "qtshared/app/format_general_qstring.h"

namespace qtshared {

void StoreReceiver::takeSummary(common::Summary which, double value) {
    QLabel* label = summaryLabels_.value(static_cast<qsizetype>(which));
    // No label, or an index past the list, drops the value.
    if (!label) return;
    label->setText(FormatGeneralQString(value));
    label->adjustSize();
}

}  // namespace qtshared
