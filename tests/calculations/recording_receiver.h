#pragma once
// A receiver that keeps everything a calculation hands on, as numbers and as
// the texts the windows would show.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/worked_examples.h"
#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "common/sweep_receiver.h"

struct RecordingReceiver : common::LineReceiver {
    std::vector<common::SweepPoint> points;
    std::array<std::optional<double>, common::kSummaryCount> summary{};
    std::vector<common::Summary> summaryOrder;
    std::vector<std::int64_t> expected;  // each count announced before the points

    void expectPoints(std::int64_t count) override { expected.push_back(count); }
    void takePoint(const common::SweepPoint& point) override { points.push_back(point); }
    void takeSummary(common::Summary which, double value) override {
        summary[static_cast<int>(which)] = value;
        summaryOrder.push_back(which);
    }

    static std::string Text(double value) { return common::FormatDouble(value, common::DecimalSeparator()); }
    std::string summaryText(common::Summary which) const {
        const auto& v = summary[static_cast<int>(which)];
        return v ? Text(*v) : "(unset)";
    }
    // The point's three texts, frequency first.
    std::array<std::string, 3> pointText(std::size_t k) const {
        const common::SweepPoint& p = points.at(k);
        return {Text(p.frequency), Text(p.amplitude), Text(p.phase)};
    }
    std::size_t summariesSet() const { return summaryOrder.size(); }
};

// A worked example's point texts, as pointText() gives them.
inline std::array<std::string, 3> Texts(const worked::PointTexts& p) { return {p.frequency, p.amplitude, p.phase}; }

// Counts the points without keeping them, for sweeps of millions of points.
struct CountingReceiver : common::LineReceiver {
    std::int64_t points = 0;
    std::size_t summaries = 0;
    void takePoint(const common::SweepPoint&) override { ++points; }
    void takeSummary(common::Summary, double) override { ++summaries; }
};
