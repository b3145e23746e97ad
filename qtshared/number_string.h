#pragma once
// The general number text of a stored double, as a QString for labels and memos.
#include <QString>

namespace qtshared {

QString NumberText(double value);

}  // namespace qtshared
