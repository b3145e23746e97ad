/*
 * Builds point sources that read a point store's rows at the moment of use, through a function
 * that gives the current store.
 */
#include "qtshared/store/store_point_source.h"

#include <QPointer>

namespace qtshared {

common::SweepPoint StoredSweepPoint(const PointStore& store, qsizetype row) {
    return {store.frequency(row), store.value(PointColumn::Amplitude, row), store.value(PointColumn::Phase, row)};
}

PointSource StorePoints(std::function<const PointStore*()> storeNow) {
    return {[storeNow]() -> std::size_t {
                const PointStore* store = storeNow();
                return store ? static_cast<std::size_t>(store->size()) : 0;
            },
            [storeNow](std::size_t index) { return StoredSweepPoint(*storeNow(), static_cast<qsizetype>(index)); },
            [storeNow]() -> common::SweepPointAt {
                // The reader looks the store up once, not per point, and keeps that pointer for
                // all its calls.
                const PointStore* store = storeNow();
                return [store](std::size_t index) { return StoredSweepPoint(*store, static_cast<qsizetype>(index)); };
            }};
}

PointSource StorePointSource(const PointStore& store) {
    // The QPointer turns null when the store is destroyed, so storeNow then gives null.
    const QPointer<const PointStore> points(&store);
    return StorePoints([points] { return points.data(); });
}

}  // namespace qtshared
