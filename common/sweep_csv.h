#pragma once
// Sweep points as CSV text: a header line, then "f,A,phase" per point with
// "." as the decimal mark whatever the process separator (a comma inside a
// number would split it into two fields), lines ending in CRLF as RFC 4180
// prescribes. The digits are those of FormatGeneral, as the memos show them.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "common/sweep.h"

namespace common {

// "f_Hz,amplitude,phase_rad\r\n".
std::string_view SweepCsvHeader();

// Appends one point's line: its three numbers with `separator` as the
// decimal mark, `between` between them and `end` after them.
void AppendPointLine(std::string& out, const SweepPoint& point, char separator, std::string_view between,
                     std::string_view end);

// Appends one point's CSV line, line end included.
void AppendSweepCsvLine(std::string& out, const SweepPoint& point);

// The size of the pieces WriteSweepCsv hands on: large enough for few writes,
// small enough that a million points never sit in memory as text.
constexpr std::size_t kSweepCsvChunk = std::size_t{1} << 16;

// Gives the point with the given index, 0 <= index < count.
using SweepPointAt = std::function<SweepPoint(std::size_t index)>;
// Takes the next piece of the text; throws to abandon the writing.
using CsvTextSink = std::function<void(std::string_view text)>;

// Writes the header and the lines of points 0 … count-1 in that order to the
// sink, in pieces of about kSweepCsvChunk characters (the last may be shorter).
// An error thrown by pointAt or the sink ends the writing and passes on.
void WriteSweepCsv(std::size_t count, const SweepPointAt& pointAt, const CsvTextSink& sink);

}  // namespace common
