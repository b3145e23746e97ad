#pragma once
// The general number text of a stored double, as a QString for labels and memos.
#include <QString>

namespace qtshared {

QString FormatGeneralQString(double value);

// Appends the same text to `out` without making a QString of its own (for
// copying a million memo lines into one buffer).
void AppendFormatGeneral(QString& out, double value);

}  // namespace qtshared
