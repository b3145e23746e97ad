#pragma once
// Collects what a calculation delivers and shows it in one go: one replace()
// per chart series and one insertion per memo box instead of one per point.
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class QLineSeries;

namespace qtshared {

class MemoBox;

class OutputBatch {
public:
    OutputBatch() = default;
    OutputBatch(const OutputBatch&) = delete;
    OutputBatch& operator=(const OutputBatch&) = delete;
    // Shows whatever was delivered, also when a calculation ends with an error.
    ~OutputBatch();

    void point(QLineSeries* series, double x, double y);
    void line(MemoBox* memo, const QString& text);

    // Applies the collected points and lines, each target in delivery order,
    // and starts empty again. Never throws.
    void flush() noexcept;

private:
    template <class Target, class Items>
    static Items& slot(std::vector<std::pair<Target*, Items>>& targets, Target* target);

    std::vector<std::pair<QLineSeries*, QList<QPointF>>> points_;
    std::vector<std::pair<MemoBox*, QStringList>> lines_;
};

}  // namespace qtshared
