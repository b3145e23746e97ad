#pragma once
// The two calculations of zorbaks: the coaxial line and the rectangular
// waveguide. Each reads its nine field texts leniently, hands on six summary
// values and then its sweep points, each at the step that produces it.
#include <cstdint>
#include <string>

#include "common/sweep.h"
#include "common/sweep_receiver.h"

namespace calculations {

// The nine field texts of a column, in reading order.
struct LineFields {
    std::string points;        // N, the point count (field shared by both columns)
    std::string amplitude;     // E: read and stored, used by nothing
    std::string length;        // L, m
    std::string a;             // m
    std::string b;             // m
    std::string lambdaMin;     // m
    std::string lambdaMax;     // m
    std::string conductivity;  // σ, S/m
    std::string pulse;         // τ, s
};

// The initial texts of the window's columns.
LineFields CoaxialDefaults();
LineFields RectangularDefaults();

// Each throws the calculation error of the step that fails; what was handed
// on before it stays handed on. A sweep is bounded at `maxPoints`.
void RunCoaxial(const LineFields& fields, common::LineReceiver& receiver,
                std::int64_t maxPoints = common::kDefaultMaxSweepPoints);
void RunRectangular(const LineFields& fields, common::LineReceiver& receiver,
                    std::int64_t maxPoints = common::kDefaultMaxSweepPoints);

}  // namespace calculations
