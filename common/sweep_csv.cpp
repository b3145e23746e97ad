#include "common/sweep_csv.h"

#include <algorithm>

#include "common/decimal_separator.h"
#include "common/number_text.h"

namespace common {
namespace {

void AppendCsvNumber(std::string& out, double value) {
    char text[kFormatGeneralMax];
    const std::size_t length = FormatGeneral(Ext(static_cast<long double>(value)), text);
    const char separator = DecimalSeparator();
    if (separator != '.') std::replace(text, text + length, separator, '.');
    out.append(text, length);
}

}  // namespace

std::string_view SweepCsvHeader() { return "f_Hz,amplitude,phase_rad\r\n"; }

void AppendSweepCsvLine(std::string& out, const SweepPoint& point) {
    AppendCsvNumber(out, point.frequency);
    out += ',';
    AppendCsvNumber(out, point.amplitude);
    out += ',';
    AppendCsvNumber(out, point.phase);
    out += "\r\n";
}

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
