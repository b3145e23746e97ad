#pragma once
// A receiver that keeps everything a calculation hands on, as numbers and as
// the texts the windows would show.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "line_sweeps.h"
#include "number_text.h"

struct RecordingReceiver : zorbaks::LineReceiver {
    std::vector<num::SweepPoint> points;
    std::array<std::optional<double>, zorbaks::kSummaryCount> summary{};
    std::vector<zorbaks::Summary> summaryOrder;

    void takePoint(const num::SweepPoint& point) override { points.push_back(point); }
    void takeSummary(zorbaks::Summary which, double value) override {
        summary[static_cast<int>(which)] = value;
        summaryOrder.push_back(which);
    }

    static std::string Text(double value) { return num::FormatGeneral(num::Ext(static_cast<long double>(value))); }
    std::string summaryText(zorbaks::Summary which) const {
        const auto& v = summary[static_cast<int>(which)];
        return v ? Text(*v) : "(unset)";
    }
    // The point's three texts, frequency first.
    std::array<std::string, 3> pointText(std::size_t k) const {
        const num::SweepPoint& p = points.at(k);
        return {Text(p.frequency), Text(p.amplitude), Text(p.phase)};
    }
    std::size_t summariesSet() const { return summaryOrder.size(); }
};
