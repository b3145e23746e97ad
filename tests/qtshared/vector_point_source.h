#pragma once
// A test's points, kept in a vector, read as a window's points are read.
#include <cstddef>
#include <vector>

#include "qtshared/store/point_source.h"
#include "common/sweep_receiver.h"

// Reads `points` at the moment of use, so a test may change them in between.
inline qtshared::PointSource VectorPointSource(const std::vector<common::SweepPoint>& points) {
    return {[&points] { return points.size(); }, [&points](std::size_t index) { return points.at(index); }, {}};
}
