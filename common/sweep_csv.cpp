/*
 * Turns sweep points into CSV text: each line is built from the digits of FormatDouble, and the
 * writer computes the points in blocks through RowsInBlocks, possibly on several threads, handing
 * each block's finished text to the sink in order after the header. The receiver holds no single
 * points; it only forwards text with a running point count.
 */
#include "common/sweep_csv.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "common/number_text.h"

namespace common {
namespace {

void AppendNumber(std::string& out, double value, char separator) {
    char text[kFormatGeneralMax];
    // FormatDouble writes at most kFormatGeneralMax characters, so the stack buffer always holds
    // one number.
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
    // The header goes out with a count of 0, even when there are no points.
    sink(SweepCsvHeader(), 0);
    if (count == 0) return;
    // The workers make each block's lines; the sink takes them here, in order.
    class CsvBlocks final : public SweepReceiver, public PointTextMaker {
    public:
        CsvBlocks(std::size_t count, const CsvTextSink& sink) : count_(count), sink_(sink) {}
        void takePoint(const SweepPoint&) override {}  // blocks come as text only
        void appendPointsText(std::span<const SweepPoint> points, std::string& text) const override {
            for (const SweepPoint& point : points) AppendSweepCsvLine(text, point);
        }
        void takePointsText(std::string_view text) override {
            // Every block but the last holds kSweepBlockPoints points; the cap makes the count
            // after the final, possibly shorter block exactly count.
            written_ = std::min(count_, written_ + static_cast<std::size_t>(kSweepBlockPoints));
            sink_(text, written_);
        }

    private:
        std::size_t count_;
        std::size_t written_ = 0;
        const CsvTextSink& sink_;
    } blocks(count, sink);
    const auto points = static_cast<std::int64_t>(count);
    // Below the threshold, one job means the pipeline starts no workers and the calling thread
    // computes every block itself.
    const int jobs = points > kParallelSweepFrom ? SweepJobs() : 1;
    detail::RowsInBlocks(
        jobs, points,
        [&pointAt](Stored start, std::int64_t most, std::vector<SweepPoint>& out) {
            // RowsInBlocks notes each block's first point index as a Stored value; it is turned
            // back into an index here.
            const auto first = static_cast<std::int64_t>(start.value());
            for (std::int64_t k = first; k < first + most; ++k) out.push_back(pointAt(static_cast<std::size_t>(k)));
        },
        blocks);
}

}  // namespace common
