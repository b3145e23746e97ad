#pragma once
// Runs a zorbaks calculation and keeps what it handed on and how it ended.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculations/line_sweeps.h"
#include "tests/calculations/recording_receiver.h"
#include "tests/calculations/error_message.h"

struct LineOutcome {
    RecordingReceiver received;
    std::string error;  // empty when the run ended normally
};

template <class Calculation>
LineOutcome RunLine(Calculation calculation, const calculations::LineFields& fields,
                    std::int64_t maxPoints = common::kDefaultMaxSweepPoints) {
    LineOutcome outcome;
    outcome.error = ErrorMessageOf([&] { calculation(fields, outcome.received, maxPoints); });
    return outcome;
}

// Runs the calculation on its column's initial texts, changed by `change`.
template <class Calculation>
LineOutcome RunChangedDefaults(Calculation calculation, calculations::LineFields fields,
                               void (*change)(calculations::LineFields&), std::int64_t maxPoints) {
    if (change) change(fields);
    return RunLine(calculation, fields, maxPoints);
}

// The six summary values arrived once each, in the order a run sets them,
// and read as `texts` (indexed by common::Summary).
template <class Texts>
void ExpectSummaries(const RecordingReceiver& r, const Texts& texts) {
    using common::Summary;
    EXPECT_EQ(r.summaryOrder,
              (std::vector<Summary>{Summary::Fmax, Summary::Fmin, Summary::AmplitudeAtFmin, Summary::AmplitudeAtFmax,
                                    Summary::PhaseAtFmax, Summary::PhaseAtFmin}));
    for (int k = 0; k < common::kSummaryCount; ++k) EXPECT_EQ(r.summaryText(static_cast<Summary>(k)), texts[k]) << k;
}

// A change to the default fields, with what the run must then deliver.
struct LineCase {
    const char* name;
    void (*change)(calculations::LineFields&);
    const char* error;      // "" for a normal end
    std::size_t summaries;  // labels set before the end
    std::size_t points;     // points delivered
    std::int64_t maxPoints = common::kDefaultMaxSweepPoints;
};
