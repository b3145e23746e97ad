#pragma once
// The general number text of a stored double, as a QString for labels and memos.
#include <QString>

namespace qtshared {

QString NumberText(double value);

// Appends the same text to `out` without making a QString of its own (for
// copying a million memo lines into one buffer).
void AppendNumberText(QString& out, double value);

}  // namespace qtshared
