#pragma once
// Where one column's calculation shows its results: summary values straight
// into their labels, points and lines through an output batch.
#include <QString>

#include <array>

#include "line_sweeps.h"

class QLabel;
class QLineSeries;

namespace qtshared {
class MemoBox;
class OutputBatch;
}  // namespace qtshared

struct LineTargets {
    std::array<QLabel*, num::kSummaryCount> summaries;  // indexed by num::Summary
    QLineSeries* amplitudeSeries;
    QLineSeries* phaseSeries;
    qtshared::MemoBox* frequencyMemo;
    qtshared::MemoBox* amplitudeMemo;
    qtshared::MemoBox* phaseMemo;
};

class LineOutputs final : public num::LineReceiver {
public:
    LineOutputs(const LineTargets& targets, qtshared::OutputBatch& batch) : targets_(targets), batch_(batch) {}

    void takeSummary(num::Summary which, double value) override;
    void takePoint(const num::SweepPoint& point) override;

private:
    LineTargets targets_;
    qtshared::OutputBatch& batch_;
};
