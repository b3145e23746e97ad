#pragma once
// Runs a zorbaks calculation and keeps what it handed on and how it ended.
#include <cstdint>
#include <string>

#include "zorbaks/line_sweeps.h"
#include "tests/calculations/recording_receiver.h"

struct LineOutcome {
    RecordingReceiver received;
    std::string error;  // empty when the run ended normally
};

template <class Calculation>
LineOutcome RunLine(Calculation calculation, const zorbaks::LineFields& fields,
                    std::int64_t maxPoints = common::kDefaultMaxSweepPoints) {
    LineOutcome outcome;
    try {
        calculation(fields, outcome.received, maxPoints);
    } catch (const common::Exception& e) {
        outcome.error = e.message();
    }
    return outcome;
}

// A change to the default fields, with what the run must then deliver.
struct LineCase {
    const char* name;
    void (*change)(zorbaks::LineFields&);
    const char* error;           // "" for a normal end
    std::size_t summaries;       // labels set before the end
    std::size_t points;          // points delivered
    std::int64_t maxPoints = common::kDefaultMaxSweepPoints;
};
