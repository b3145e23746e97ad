#pragma once
// What a calculation hands on, each value the moment it is computed: sweep
// points, and for the two line calculations also six summary values.
#include <cstdint>

namespace common {

// One step of a sweep: frequency in hertz, amplitude figure, phase figure.
struct SweepPoint {
    double frequency;
    double amplitude;
    double phase;
};

// Takes each sweep point the moment it is computed.
class SweepReceiver {
public:
    virtual ~SweepReceiver() = default;
    // Called once before the first point with the number of points the sweep
    // delivers if nothing fails, so that a long run can show how far it is.
    virtual void expectPoints(std::int64_t count) { static_cast<void>(count); }
    virtual void takePoint(const SweepPoint& point) = 0;
};

// The six summary values of a line calculation, in the order in which a run
// sets them.
enum class Summary { Fmax, Fmin, AmplitudeAtFmin, AmplitudeAtFmax, PhaseAtFmax, PhaseAtFmin };
constexpr int kSummaryCount = 6;

// Takes the summary values as well as the points.
class LineReceiver : public SweepReceiver {
public:
    virtual void takeSummary(Summary which, double value) = 0;
};

}  // namespace common
