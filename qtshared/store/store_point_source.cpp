#include "qtshared/store/store_point_source.h"

#include <QPointer>

namespace qtshared {

common::SweepPoint StoredSweepPoint(const PointStore& store, qsizetype row) {
    return {store.frequency(row), store.value(PointColumn::Amplitude, row), store.value(PointColumn::Phase, row)};
}

PointSource StorePointSource(const PointStore& store) {
    const QPointer<const PointStore> points(&store);
    return {[points]() -> std::size_t { return points ? static_cast<std::size_t>(points->size()) : 0; },
            [points](std::size_t index) { return StoredSweepPoint(*points, static_cast<qsizetype>(index)); }};
}

}  // namespace qtshared
