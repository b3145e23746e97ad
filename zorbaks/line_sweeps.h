#pragma once
// The two calculations of zorbaks: the coaxial line and the rectangular
// waveguide. Each reads its nine field texts leniently, hands on six summary
// values and then its sweep points, each at the step that produces it.
#include <string>

#include "sweep.h"

namespace zorbaks {

// The nine field texts in reading order.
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

// The six summary values, in the order in which a run sets them.
enum class Summary { Fmax, Fmin, AmplitudeAtFmin, AmplitudeAtFmax, PhaseAtFmax, PhaseAtFmin };
constexpr int kSummaryCount = 6;

class LineReceiver : public num::SweepReceiver {
public:
    virtual void takeSummary(Summary which, double value) = 0;
};

// Each throws the calculation error of the step that fails; what was handed
// on before it stays handed on.
void RunCoaxial(const LineFields& fields, LineReceiver& receiver);
void RunRectangular(const LineFields& fields, LineReceiver& receiver);

}  // namespace zorbaks
