/*
 * Wraps a point store as a point source: one callback gives the row count, the other builds a
 * sweep point from a row's frequency, amplitude and phase.
 */
#include "store_point_source.h"

#include <QPointer>

namespace qtshared {

PointSource StorePointSource(const PointStore& store) {
    // The guard turns null once the store is destroyed, so the count then reads 0.
    const QPointer<const PointStore> points(&store);
    return {[points]() -> std::size_t { return points ? static_cast<std::size_t>(points->size()) : 0; },
            [points](std::size_t index) {
                const auto row = static_cast<qsizetype>(index);
                return num::SweepPoint{points->frequency(row), points->value(PointColumn::Amplitude, row),
                                       points->value(PointColumn::Phase, row)};
            }};
}

}  // namespace qtshared
