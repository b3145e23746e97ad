/*
 * Formats summary and point lines and streams them to a file descriptor through one string buffer
 * held by BufferedOutput. SweepWriter appends each summary or point straight into that buffer and
 * writes it out once it holds kBlock (65536) bytes. In CSV the header goes in at construction and
 * summaries are dropped. Point text built elsewhere through appendPointsText arrives by
 * takePointsText and may bypass the buffer. Each write failure becomes an OutputError, with the
 * buffer emptied.
 */
#include "linesweep/sweep_output.h"

#include <array>
#include <cstring>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "common/platform.h"
#include "common/sweep_csv.h"

namespace linesweep {
namespace {

void AppendNumber(std::string& out, double value) {
    char text[common::kFormatGeneralMax];
    // FormatDouble fills the fixed array and returns the length written, so only that many
    // characters are appended.
    out.append(text, common::FormatDouble(value, common::DecimalSeparator(), text));
}

}  // namespace

std::string_view SummaryCaption(common::Summary which) {
    static constexpr std::array<std::string_view, common::kSummaryCount> kCaptions = {
        "Fmax:", "Fmin:", "АЧХ мин", "АЧХ макс", "ФЧХ макс", "ФЧХ мин"};
    // Indexed by the enumerator's value, so the order of the captions must follow the order of
    // common::Summary.
    return kCaptions[static_cast<std::size_t>(which)];
}

void AppendSummaryLine(std::string& out, common::Summary which, double value) {
    out += SummaryCaption(which);
    out += '\t';
    AppendNumber(out, value);
    out += '\n';
}

void AppendPointLine(std::string& out, const common::SweepPoint& point, PointFormat format) {
    if (format == PointFormat::Csv) return common::AppendSweepCsvLine(out, point);
    common::AppendPointLine(out, point, common::DecimalSeparator(), "\t", "\n");
}

std::string_view CsvHeader() { return common::SweepCsvHeader(); }

// The extra 256 bytes let a line of up to that size be appended to a buffer just under kBlock
// without growing it.
BufferedOutput::BufferedOutput(int fd) : fd_(fd) { buffer_.reserve(kBlock + 256); }

void BufferedOutput::flushIfFull() {
    if (buffer_.size() >= kBlock) flush();
}

void BufferedOutput::flush() {
    try {
        writeOut(buffer_);
    } catch (const OutputError&) {
        // Emptied on failure too, so a later flush does not send the same text again.
        buffer_.clear();
        throw;
    }
    buffer_.clear();
}

void BufferedOutput::write(std::string_view text) {
    // With 60000 bytes collected, a 10000-byte text would reach 70000, so the 60000 go out first
    // and the 10000 follow directly, keeping their order.
    if (buffer_.size() + text.size() < kBlock) {
        buffer_ += text;
        return;
    }
    flush();
    writeOut(text);
}

void BufferedOutput::writeOut(std::string_view pending) {
    // A nonzero result is taken as an errno value.
    if (const int error = platform::WriteAll(fd_, pending))
        throw OutputError(std::string("cannot write the output: ") + std::strerror(error));
}

SweepWriter::SweepWriter(BufferedOutput& out, PointFormat format) : out_(out), format_(format) {
    if (format_ == PointFormat::Csv) out_.buffer() += CsvHeader();
}

void SweepWriter::takeSummary(common::Summary which, double value) {
    if (format_ == PointFormat::Csv) return;
    AppendSummaryLine(out_.buffer(), which, value);
    out_.flushIfFull();
}

void SweepWriter::takePoint(const common::SweepPoint& point) {
    AppendPointLine(out_.buffer(), point, format_);
    out_.flushIfFull();
}

void SweepWriter::appendPointsText(std::span<const common::SweepPoint> points, std::string& text) const {
    for (const common::SweepPoint& point : points) AppendPointLine(text, point, format_);
}

void SweepWriter::takePointsText(std::string_view text) { out_.write(text); }

}  // namespace linesweep
