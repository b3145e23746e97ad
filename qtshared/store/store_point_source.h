#pragma once
// A point store read as the points to save: every row in delivery order, all
// three columns, as the calculations delivered them.
#include "qtshared/store/point_source.h"
#include "qtshared/store/point_store.h"

#include <functional>

namespace qtshared {

// One stored row, in delivery order, as the sweep point it was delivered as.
common::SweepPoint StoredSweepPoint(const PointStore& store, qsizetype row);

// The points of whatever store `storeNow` gives at the moment of saving (no
// store: no points).
PointSource StorePoints(std::function<const PointStore*()> storeNow);

// The points of this store at the moment of saving; a destroyed store has none.
PointSource StorePointSource(const PointStore& store);

}  // namespace qtshared
