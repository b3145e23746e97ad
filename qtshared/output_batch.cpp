#include "output_batch.h"

#include "memo_box.h"
#include "ordered_series.h"

namespace qtshared {

OutputBatch::~OutputBatch() { flush(); }

template <class Target, class Items>
Items& OutputBatch::slot(std::vector<std::pair<Target*, Items>>& targets, Target* target) {
    // A handful of targets: a linear search beats hashing.
    for (auto& entry : targets)
        if (entry.first == target) return entry.second;
    return targets.emplace_back(target, Items()).second;
}

void OutputBatch::point(QLineSeries* series, double x, double y) { slot(points_, series).append(QPointF(x, y)); }

void OutputBatch::line(MemoBox* memo, const QString& text) { slot(lines_, memo).append(text); }

void OutputBatch::flush() noexcept {
    auto points = std::move(points_);
    auto lines = std::move(lines_);
    points_.clear();
    lines_.clear();
    // Each target is independent of the others; one that cannot be updated
    // (out of memory) must not keep the rest from being shown.
    for (auto& [series, batch] : points) try {
            AppendInOrder(series, batch);
        } catch (...) {
        }
    for (auto& [memo, batch] : lines) try {
            memo->appendLines(batch);
        } catch (...) {
        }
}

}  // namespace qtshared
