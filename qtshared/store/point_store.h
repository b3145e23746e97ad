#pragma once
// The points of a calculation's output, kept once as doubles and read by the
// views that show them: memos list a column in delivery order, charts draw a
// column against frequency in ascending order of frequency.
#include <QObject>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "qtshared/store/large_pages.h"
#include "common/sweep_receiver.h"

namespace qtshared {

enum class PointColumn { Frequency = 0, Amplitude = 1, Phase = 2 };
constexpr int kPointColumns = 3;

// The least and greatest finite value seen; empty while there is none.
struct ValueSpan {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    bool empty() const { return !(low <= high); }
    void take(double v) {
        low = Lower(v, low);
        high = Higher(v, high);
    }
    // The new least or greatest value once v is seen, chosen without a
    // branch. Comparisons with NaN are false and infinities are not shown on
    // an axis.
    static double Lower(double v, double low) {
        return v < low && v > -std::numeric_limits<double>::infinity() ? v : low;
    }
    static double Higher(double v, double high) {
        return v > high && v < std::numeric_limits<double>::infinity() ? v : high;
    }
};

class PointStore : public QObject {
    Q_OBJECT
public:
    explicit PointStore(QObject* parent = nullptr);
    ~PointStore() override;

    // Rows in delivery order.
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    double value(PointColumn column, qsizetype row) const {
        const auto c = static_cast<std::size_t>(column);
        if (row < kFirstRows) return first_[c][row];
        const qsizetype r = row - kFirstRows;
        return pieces_[c][static_cast<std::size_t>(r >> kPieceShift)][r & kPieceMask];
    }
    double frequency(qsizetype row) const { return value(PointColumn::Frequency, row); }
    // The values of a column from `row` on that lie next to each other in
    // memory, up to `end` at most (row < end ≤ size()): at least one.
    std::span<const double> adjacentValues(PointColumn column, qsizetype row, qsizetype end) const {
        const auto c = static_cast<std::size_t>(column);
        if (row < kFirstRows) return {&first_[c][row], static_cast<std::size_t>(std::min(end, kFirstRows) - row)};
        const qsizetype r = row - kFirstRows;
        const qsizetype inPiece = r & kPieceMask;
        return {&pieces_[c][static_cast<std::size_t>(r >> kPieceShift)][inPiece],
                static_cast<std::size_t>(std::min(end - row, kPieceRows - inPiece))};
    }

    // Makes room for `rows` more points before a long run: the memory is
    // mapped now and filled in by the system as the rows are first written.
    // Room the run leaves unused is given back at endRun().
    void reserve(qsizetype rows);
    // Adds one point at the end. The views hear of it at endRun().
    void append(double frequency, double amplitude, double phase);

    // A long run's points may instead be written by the threads that compute
    // them, straight into their rows, and taken in order on this thread.
    // makeRoomToPlace makes room for `rows` more points, as reserve does, so
    // that nothing moves while they are placed and the pages are first
    // touched, and zeroed by the system, on the placing threads.
    void makeRoomToPlace(qsizetype rows);
    // On any thread, several at once, each with points of its own: writes
    // them at rows size() + first … as size() was at makeRoomToPlace. They
    // are not part of the store until taken.
    void place(qsizetype first, std::span<const common::SweepPoint> points);
    // On this thread, in order: the `count` points of the place() call at
    // `first` become the next rows, as if appended one by one.
    void takePlaced(qsizetype first, qsizetype count);
    // Brings the ascending view up to date with the rows appended since the
    // last call and tells the views (rowsAppended), once per run.
    void endRun();
    // Removes every point, gives the memory back to the system and tells the
    // views (cleared).
    void clear();

    // The ascending view: positions 0 … orderedSize()-1 name rows in ascending
    // frequency; at equal frequencies the earlier row comes first (a point is
    // placed after every point whose frequency is not greater than its own);
    // a NaN frequency sorts last. It covers the rows up to the last endRun().
    qsizetype orderedSize() const { return ordered_; }
    // The rows the store holds memory for.
    qsizetype capacity() const { return capacity_; }
    qsizetype rowAt(qsizetype position) const {
        return order_.empty() ? position : static_cast<qsizetype>(order_[static_cast<std::size_t>(position)]);
    }
    // True while the rows are in ascending order themselves (rowAt is identity).
    bool inDeliveryOrder() const { return order_.empty(); }
    // The first position whose frequency is not below x, or above x.
    qsizetype firstPositionNotBelow(double x) const;
    qsizetype firstPositionAbove(double x) const;

    // The finite values of a column, kept as points arrive (no scan).
    ValueSpan span(PointColumn column) const { return spans_[static_cast<std::size_t>(column)]; }

signals:
    void rowsAppended(qsizetype first, qsizetype count);
    void cleared();

private:
    // The first rows live in a small block so that a short run costs little;
    // the rest in 2 MiB pieces (huge pages where the system gives them).
    static constexpr qsizetype kFirstRows = 16384;
    static constexpr int kPieceShift = 18;
    static constexpr qsizetype kPieceRows = qsizetype{1} << kPieceShift;
    static constexpr qsizetype kPieceMask = kPieceRows - 1;
    struct PieceDeleter {
        void operator()(double* piece) const noexcept;
    };
    using Piece = std::unique_ptr<double[], PieceDeleter>;

    // What placing learnt of its points, so that taking them reads none.
    struct PlacedFacts {
        qsizetype count = 0;
        double firstFrequency = 0;
        double lastFrequency = 0;
        bool ascending = true;  // each frequency ≥ the one before it
        std::array<ValueSpan, kPointColumns> spans;
    };

    // Adds a piece to each column; `filledWhole` when all its rows are to be
    // written.
    void grow(bool filledWhole = true);
    double* rowsAt(std::size_t column, qsizetype row, qsizetype& adjacent);
    void releaseUnusedPieces();
    bool xBefore(std::uint32_t a, std::uint32_t b) const;

    std::array<std::unique_ptr<double[]>, kPointColumns> first_;
    std::array<std::vector<Piece>, kPointColumns> pieces_;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
    qsizetype ordered_ = 0;  // rows covered by the ascending view
    double lastFrequency_ = -std::numeric_limits<double>::infinity();
    bool ascending_ = true;                                            // every row's frequency ≥ the one before it
    bool runAscending_ = true;                                         // the same within the rows since endRun()
    std::vector<std::uint32_t, LargeAllocator<std::uint32_t>> order_;  // empty: identity
    std::array<ValueSpan, kPointColumns> spans_;
    qsizetype placeBase_ = 0;  // the row of the first point placed in this run
    std::mutex placedMutex_;
    std::map<qsizetype, PlacedFacts> placed_;  // by the points' first, until taken
};

}  // namespace qtshared
