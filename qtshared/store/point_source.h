#pragma once
// The points a window shows, as something to read them from: whoever saves or
// copies them asks for the count and then for each point by its index.
#include <cstddef>
#include <functional>

#include "common/sweep_csv.h"

namespace qtshared {

// The points a window shows, in delivery order, read at the moment of use.
struct PointSource {
    std::function<std::size_t()> count;
    common::SweepPointAt pointAt;
    // Optional: fixes the points as they are now, and gives a reading of them
    // that looks nothing up per point and may be called on several threads
    // at once (a save makes its text on several). Without it, pointAt is
    // called so.
    std::function<common::SweepPointAt()> reader;
};

}  // namespace qtshared
