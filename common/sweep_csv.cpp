#include "common/sweep_csv.h"

#include "common/number_text.h"

namespace common {
namespace {

void AppendNumber(std::string& out, double value, char separator) {
    char text[kFormatGeneralMax];
    out.append(text, FormatDouble(value, separator, text));
}

}  // namespace

std::string_view SweepCsvHeader() { return "f_Hz,amplitude,phase_rad\r\n"; }

void AppendPointLine(std::string& out, const SweepPoint& point, char separator, std::string_view between,
                     std::string_view end) {
    AppendNumber(out, point.frequency, separator);
    out += between;
    AppendNumber(out, point.amplitude, separator);
    out += between;
    AppendNumber(out, point.phase, separator);
    out += end;
}

void AppendSweepCsvLine(std::string& out, const SweepPoint& point) { AppendPointLine(out, point, '.', ",", "\r\n"); }

void WriteSweepCsv(std::size_t count, const SweepPointAt& pointAt, const CsvTextSink& sink) {
    std::string text;
    // One line is at most three numbers, two commas and CRLF.
    text.reserve(kSweepCsvChunk + 3 * kFormatGeneralMax + 4);
    text += SweepCsvHeader();
    for (std::size_t index = 0; index < count; ++index) {
        AppendSweepCsvLine(text, pointAt(index));
        if (text.size() >= kSweepCsvChunk) {
            sink(text);
            text.clear();
        }
    }
    if (!text.empty()) sink(text);
}

}  // namespace common
