#pragma once
// The output of linesweep: the text of summary and point lines, and a writer
// that streams them to a file descriptor through one buffer.
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/sweep_points.h"
#include "common/sweep_receiver.h"

namespace linesweep {

enum class PointFormat { Text, Csv };

// The caption of a summary label, as the window shows it (UTF-8).
std::string_view SummaryCaption(common::Summary which);

// "caption\tvalue\n".
void AppendSummaryLine(std::string& out, common::Summary which, double value);

// Text: "f\tA\tphase\n" with the process decimal separator.
// Csv: "f,A,phase\r\n" with "." as the decimal mark whatever the separator,
// so that no number splits into two fields.
void AppendPointLine(std::string& out, const common::SweepPoint& point, PointFormat format);

// The CSV header line, line end included.
std::string_view CsvHeader();

// Writing the output failed (a full disk, a closed descriptor).
class OutputError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Collects text and hands it to a file descriptor in large writes.
class BufferedOutput {
public:
    explicit BufferedOutput(int fd);

    std::string& buffer() { return buffer_; }
    // Writes out the buffer once it holds a block's worth.
    void flushIfFull();
    // Writes out everything collected. Throws OutputError.
    void flush();
    // Adds `text` after what is collected; a text that fills the buffer goes
    // out at once, without being copied into it. Throws OutputError.
    void write(std::string_view text);

private:
    void writeOut(std::string_view text);

    static constexpr std::size_t kBlock = 1 << 16;
    int fd_;
    std::string buffer_;
};

// Receives a calculation's summaries and points and writes each at once in
// the chosen format; CSV leaves out the summaries and starts with its header.
// A long sweep on several threads has the text of its points made there and
// written here block by block, in order.
class SweepWriter : public common::LineReceiver, public common::PointTextMaker {
public:
    SweepWriter(BufferedOutput& out, PointFormat format);

    void takeSummary(common::Summary which, double value) override;
    void takePoint(const common::SweepPoint& point) override;
    void appendPointsText(std::span<const common::SweepPoint> points, std::string& text) const override;
    void takePointsText(std::string_view text) override;

private:
    BufferedOutput& out_;
    PointFormat format_;
};

}  // namespace linesweep
