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
};

}  // namespace qtshared
