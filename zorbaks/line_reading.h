#pragma once
// Reading and constants shared by the two line calculations.
#include <string>

#include "extended.h"
#include "number_text.h"

namespace zorbaks {

// A field read leniently (malformed text gives the digits read so far) and
// stored as a double at once.
inline num::Stored ReadLenientField(const std::string& text) { return num::ReadLenient(text).value; }

// A physical constant held as a double.
inline num::Stored DoubleConstant(double value) { return num::Ext(static_cast<long double>(value)); }

}  // namespace zorbaks
