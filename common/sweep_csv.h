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

// Gives the point with the given index, 0 <= index < count.
using SweepPointAt = std::function<SweepPoint(std::size_t index)>;
// Takes the next piece of the text, and how many points the text handed on
// so far holds; throws to abandon the writing.
using CsvTextSink = std::function<void(std::string_view text, std::size_t pointsWritten)>;

// Writes the header and the lines of points 0 … count-1 in that order to the
// sink: the header, then the lines of each block of kSweepBlockPoints points
// as one piece. The text is made as linesweep --csv makes it: a long list
// (kParallelSweepFrom points or more) on SweepJobs() threads, a few blocks
// ahead of the sink, which takes them in order on the calling thread; so
// memory does not grow with the count. `pointAt` is then called on several
// threads at once and may only read what it shares. An error thrown by
// pointAt ends the writing after the lines before that point; one thrown by
// the sink ends it at once; either passes on.
void WriteSweepCsv(std::size_t count, const SweepPointAt& pointAt, const CsvTextSink& sink);

}  // namespace common
