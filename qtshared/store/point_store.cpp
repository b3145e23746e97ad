#include "qtshared/store/point_store.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/platform.h"

namespace qtshared {

void PointStore::PieceDeleter::operator()(double* piece) const noexcept {
    UnmapLarge(piece, kPieceRows * sizeof(double));
}

PointStore::PointStore(QObject* parent) : QObject(parent) {}

PointStore::~PointStore() = default;

void PointStore::grow(bool filledWhole) {
    if (size_ >= std::numeric_limits<std::uint32_t>::max()) throw std::length_error("Too many points for one chart");
    for (std::size_t c = 0; c < kPointColumns; ++c) {
        if (capacity_ == 0)
            first_[c] = std::make_unique_for_overwrite<double[]>(kFirstRows);
        else
            pieces_[c].emplace_back(static_cast<double*>(MapLarge(kPieceRows * sizeof(double), filledWhole)));
    }
    capacity_ = capacity_ == 0 ? kFirstRows : capacity_ + kPieceRows;
}

void PointStore::reserve(qsizetype rows) {
    const qsizetype wanted = size_ + rows;
    // More than a store can hold is refused by append() when it comes.
    if (rows <= 0 || wanted > std::numeric_limits<std::uint32_t>::max()) return;
    // The last piece of a run usually stays part empty: in small pages only
    // the part written becomes resident.
    while (capacity_ < wanted) grow(capacity_ == 0 || capacity_ + kPieceRows <= wanted);
    // The rows of a run that does not go on where the present ones end are
    // merged into the ascending view at endRun(): the room for that is had
    // now too, so that a run refused for memory is refused before its first
    // point rather than after its last.
    if (size_ > 0) order_.reserve(static_cast<std::size_t>(wanted));
}

void PointStore::makeRoomToPlace(qsizetype rows) {
    placeBase_ = size_;
    {
        const std::lock_guard lock(placedMutex_);
        placed_.clear();
    }
    // Rows beyond what a store can hold are not placed; taking them fails.
    const qsizetype room = std::numeric_limits<std::uint32_t>::max() - size_;
    reserve(std::min(rows, room));
}

double* PointStore::rowsAt(std::size_t column, qsizetype row, qsizetype& adjacent) {
    if (row < kFirstRows) {
        adjacent = kFirstRows - row;
        return &first_[column][row];
    }
    const qsizetype r = row - kFirstRows;
    adjacent = kPieceRows - (r & kPieceMask);
    return &pieces_[column][static_cast<std::size_t>(r >> kPieceShift)][r & kPieceMask];
}

void PointStore::place(qsizetype first, std::span<const common::SweepPoint> points) {
    PlacedFacts facts;
    const qsizetype start = placeBase_ + first;
    const auto count = std::min(static_cast<qsizetype>(points.size()), std::max<qsizetype>(capacity_ - start, 0));
    facts.count = count;
    if (count > 0) {
        facts.firstFrequency = points.front().frequency;
        facts.lastFrequency = points[static_cast<std::size_t>(count - 1)].frequency;
    }
    // The facts in local variables, chosen without branches: a block's
    // values are copied at the speed of memory.
    std::array<double, kPointColumns> low, high;
    for (std::size_t c = 0; c < kPointColumns; ++c) {
        low[c] = facts.spans[c].low;
        high[c] = facts.spans[c].high;
    }
    bool ascending = true;
    double before = facts.firstFrequency;
    for (qsizetype done = 0; done < count;) {
        qsizetype adjacent = 0;
        double* const frequency = rowsAt(0, start + done, adjacent);
        double* const amplitude = rowsAt(1, start + done, adjacent);
        double* const phase = rowsAt(2, start + done, adjacent);
        const qsizetype n = std::min(adjacent, count - done);
        for (qsizetype k = 0; k < n; ++k) {
            // A copy: the columns' stores cannot then be taken to change it.
            const common::SweepPoint point = points[static_cast<std::size_t>(done + k)];
            frequency[k] = point.frequency;
            amplitude[k] = point.amplitude;
            phase[k] = point.phase;
            low[0] = ValueSpan::Lower(point.frequency, low[0]);
            low[1] = ValueSpan::Lower(point.amplitude, low[1]);
            low[2] = ValueSpan::Lower(point.phase, low[2]);
            high[0] = ValueSpan::Higher(point.frequency, high[0]);
            high[1] = ValueSpan::Higher(point.amplitude, high[1]);
            high[2] = ValueSpan::Higher(point.phase, high[2]);
            ascending &= point.frequency >= before;
            before = point.frequency;
        }
        done += n;
    }
    for (std::size_t c = 0; c < kPointColumns; ++c) {
        facts.spans[c].low = low[c];
        facts.spans[c].high = high[c];
    }
    facts.ascending = ascending;
    const std::lock_guard lock(placedMutex_);
    placed_[first] = facts;
}

void PointStore::takePlaced(qsizetype first, qsizetype count) {
    PlacedFacts facts;
    {
        const std::lock_guard lock(placedMutex_);
        const auto found = placed_.find(first);
        if (found != placed_.end()) {
            facts = found->second;
            placed_.erase(found);
        }
    }
    if (facts.count != count) {
        if (placeBase_ + first + count > capacity_) throw std::length_error("Too many points for one chart");
        throw std::logic_error("Placed points taken other than as placed");
    }
    if (placeBase_ + first != size_) throw std::logic_error("Placed points taken out of order");
    if (count == 0) return;
    for (std::size_t c = 0; c < kPointColumns; ++c) {
        spans_[c].take(facts.spans[c].low);
        spans_[c].take(facts.spans[c].high);
    }
    // As append() finds it, the first point against the row before it and
    // each of the others against its own.
    if (!(facts.firstFrequency >= lastFrequency_)) {
        ascending_ = false;
        if (size_ > ordered_) runAscending_ = false;
    }
    if (!facts.ascending) ascending_ = runAscending_ = false;
    lastFrequency_ = facts.lastFrequency;
    size_ += count;
}

void PointStore::releaseUnusedPieces() {
    const qsizetype rowsInPieces = std::max<qsizetype>(size_ - kFirstRows, 0);
    const auto used = static_cast<std::size_t>((rowsInPieces + kPieceRows - 1) / kPieceRows);
    if (pieces_[0].size() <= used) return;
    for (std::vector<Piece>& column : pieces_)
        column.erase(column.begin() + static_cast<std::ptrdiff_t>(used), column.end());
    capacity_ = kFirstRows + static_cast<qsizetype>(used) * kPieceRows;
}

void PointStore::append(double frequency, double amplitude, double phase) {
    if (size_ == capacity_) grow();
    const double values[kPointColumns] = {frequency, amplitude, phase};
    for (std::size_t c = 0; c < kPointColumns; ++c) {
        if (size_ < kFirstRows) {
            first_[c][size_] = values[c];
        } else {
            const qsizetype r = size_ - kFirstRows;
            pieces_[c][static_cast<std::size_t>(r >> kPieceShift)][r & kPieceMask] = values[c];
        }
        spans_[c].take(values[c]);
    }
    if (!(frequency >= lastFrequency_)) {
        ascending_ = false;
        if (size_ > ordered_) runAscending_ = false;
    }
    lastFrequency_ = frequency;
    ++size_;
}

bool PointStore::xBefore(std::uint32_t a, std::uint32_t b) const {
    const double xa = frequency(a);
    const double xb = frequency(b);
    if (std::isnan(xa)) return false;
    return std::isnan(xb) || xa < xb;
}

void PointStore::endRun() {
    {
        // Points placed and never taken (a refused or failed run) are gone.
        const std::lock_guard lock(placedMutex_);
        placed_.clear();
    }
    // A run that ended before the count it expected (an error, a cancel)
    // keeps no room for the points it did not deliver.
    releaseUnusedPieces();
    const qsizetype first = ordered_;
    const qsizetype count = size_ - ordered_;
    if (count == 0) return;
    // An ascending sweep that starts where the points present end keeps the
    // rows in order: no permutation at all. Otherwise the new rows, sorted
    // stably, are merged after equal frequencies already present.
    if (!ascending_) {
        // The new rows, sorted stably, go after the present ones in order_
        // (within the room reserve() had, where it was called), then the two
        // runs are merged in place: no second copy of the whole view.
        const auto before = [this](std::uint32_t a, std::uint32_t b) { return xBefore(a, b); };
        order_.reserve(static_cast<std::size_t>(size_));
        if (order_.empty())
            for (std::uint32_t row = 0; row < static_cast<std::uint32_t>(first); ++row) order_.push_back(row);
        for (auto row = static_cast<std::uint32_t>(first); row < static_cast<std::uint32_t>(size_); ++row)
            order_.push_back(row);
        const auto present = order_.begin() + static_cast<std::ptrdiff_t>(first);
        if (!runAscending_) std::stable_sort(present, order_.end(), before);
        // Both keep equal rows in their order and take those of the first
        // range first, as std::merge does.
        std::inplace_merge(order_.begin(), present, order_.end(), before);
    }
    ordered_ = size_;
    runAscending_ = true;
    emit rowsAppended(first, count);
}

void PointStore::clear() {
    const bool large = capacity_ > kFirstRows;
    for (std::size_t c = 0; c < kPointColumns; ++c) {
        first_[c].reset();
        std::vector<Piece>().swap(pieces_[c]);  // clear() alone keeps the capacity
        spans_[c] = {};
    }
    decltype(order_)().swap(order_);
    {
        const std::lock_guard lock(placedMutex_);
        placed_.clear();
    }
    size_ = capacity_ = ordered_ = placeBase_ = 0;
    lastFrequency_ = -std::numeric_limits<double>::infinity();
    ascending_ = runAscending_ = true;
    emit cleared();
    // The views have dropped what they built from the points too; hand the
    // freed heap back to the system rather than keep it for later.
    if (large) platform::ReleaseFreeHeap();
}

qsizetype PointStore::firstPositionNotBelow(double x) const {
    qsizetype low = 0, high = ordered_;
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        if (frequency(rowAt(mid)) < x)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

qsizetype PointStore::firstPositionAbove(double x) const {
    qsizetype low = 0, high = ordered_;
    while (low < high) {
        const qsizetype mid = low + (high - low) / 2;
        if (frequency(rowAt(mid)) <= x)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

}  // namespace qtshared
