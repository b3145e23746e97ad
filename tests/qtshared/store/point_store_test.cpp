// The store's ascending view: ties after earlier points, runs merged in order.
#include <gtest/gtest.h>

#include <QList>
#include <QPointF>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "qtshared/store/point_store.h"

namespace {

using qtshared::PointColumn;
using qtshared::PointStore;

void AppendRun(PointStore& store, const QList<QPointF>& run) {
    for (const QPointF& p : run) store.append(p.x(), p.y(), -p.y());
    store.endRun();
}

QList<QPointF> Ascending(const PointStore& store) {
    QList<QPointF> points;
    for (qsizetype k = 0; k < store.orderedSize(); ++k)
        points.append({store.frequency(store.rowAt(k)), store.value(PointColumn::Amplitude, store.rowAt(k))});
    return points;
}

// The definition the view must match: each point in turn goes after every
// point whose x is not greater than its own.
void InsertOneByOne(QList<QPointF>& points, const QList<QPointF>& batch) {
    for (const QPointF& p : batch) {
        auto after = std::upper_bound(points.begin(), points.end(), p,
                                      [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        points.insert(after, p);
    }
}

TEST(PointStore, TiesGoAfterExistingPointsAndEarlierPointsOfTheRun) {
    PointStore store;
    AppendRun(store, {{2, 1}, {1, 2}, {2, 3}});
    EXPECT_EQ(Ascending(store), (QList<QPointF>{{1, 2}, {2, 1}, {2, 3}}));
    AppendRun(store, {{2, 4}, {0, 5}, {3, 6}, {2, 7}, {1, 8}});
    EXPECT_EQ(Ascending(store), (QList<QPointF>{{0, 5}, {1, 2}, {1, 8}, {2, 1}, {2, 3}, {2, 4}, {2, 7}, {3, 6}}));
    // Delivery order is kept for the memos.
    EXPECT_EQ(store.value(PointColumn::Amplitude, 3), 4);
    EXPECT_EQ(store.value(PointColumn::Phase, 7), -8);
}

TEST(PointStore, MatchesInsertingEachPointInTurn) {
    QRandomGenerator random(12345);
    PointStore store;
    QList<QPointF> expected;
    for (int round = 0; round < 20; ++round) {
        QList<QPointF> run;
        const int size = random.bounded(0, 30);
        for (int k = 0; k < size; ++k) run.append({double(random.bounded(-3, 4)), double(round * 100 + k)});
        AppendRun(store, run);
        InsertOneByOne(expected, run);
        ASSERT_EQ(Ascending(store), expected) << "after run " << round;
    }
}

// Runs that span the small first block and several large pieces, ascending
// and restarting at the bottom, as zorbaks accumulates them.
TEST(PointStore, LargeAscendingRunsNeedNoPermutationUntilTheyOverlap) {
    PointStore store;
    constexpr int kRun = 300000;
    for (int k = 0; k < kRun; ++k) store.append(k, k, 0);
    store.endRun();
    EXPECT_TRUE(store.inDeliveryOrder());
    for (int k = 0; k < kRun; ++k) store.append(kRun + k, -k, 0);
    store.endRun();
    EXPECT_TRUE(store.inDeliveryOrder());
    for (int k = 0; k < kRun; ++k) store.append(2 * k + 0.5, 1e6 + k, 0);  // interleaves both runs
    store.endRun();
    EXPECT_FALSE(store.inDeliveryOrder());
    ASSERT_EQ(store.orderedSize(), 3 * kRun);
    for (qsizetype p = 1; p < store.orderedSize(); ++p)
        ASSERT_LE(store.frequency(store.rowAt(p - 1)), store.frequency(store.rowAt(p))) << p;
    EXPECT_EQ(store.value(PointColumn::Amplitude, 2 * kRun + 7), 1e6 + 7);
    EXPECT_EQ(store.firstPositionNotBelow(10), 10 + 5);  // 0…9 and 0.5 … 8.5
    EXPECT_EQ(store.firstPositionAbove(10), 10 + 5 + 1);
}

TEST(PointStore, KeepsTheRangeOfFiniteValuesAndForgetsAllOnClear) {
    PointStore store;
    int appended = 0, cleared = 0;
    QObject::connect(&store, &PointStore::rowsAppended, [&](qsizetype first, qsizetype count) {
        EXPECT_EQ(first + count, store.size());
        appended += static_cast<int>(count);
    });
    QObject::connect(&store, &PointStore::cleared, [&] { ++cleared; });
    const double inf = std::numeric_limits<double>::infinity();
    store.append(6.4e9, 0.0059, 4.5);
    store.append(9.6e9, inf, 3.8);
    store.append(8e9, 0.0034, std::nan(""));
    EXPECT_EQ(appended, 0);  // the views hear of a run when it ends
    store.endRun();
    EXPECT_EQ(appended, 3);
    store.endRun();  // nothing new: nothing to tell
    EXPECT_EQ(appended, 3);
    EXPECT_EQ(store.span(PointColumn::Frequency).low, 6.4e9);
    EXPECT_EQ(store.span(PointColumn::Frequency).high, 9.6e9);
    EXPECT_EQ(store.span(PointColumn::Amplitude).low, 0.0034);
    EXPECT_EQ(store.span(PointColumn::Amplitude).high, 0.0059);
    EXPECT_EQ(store.span(PointColumn::Phase).high, 4.5);

    store.clear();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(store.size(), 0);
    EXPECT_EQ(store.orderedSize(), 0);
    EXPECT_TRUE(store.span(PointColumn::Amplitude).empty());
    store.append(1, 2, 3);
    store.endRun();
    EXPECT_EQ(store.value(PointColumn::Phase, 0), 3);
}

}  // namespace

// Room reserved for a long run holds the points as they come; a run that
// stops short of what it reserved (an error, a cancel) gives the rest back.
TEST(PointStore, ReservedRoomTakesTheRunAndWhatItLeavesUnusedIsGivenBack) {
    constexpr qsizetype kPiece = qsizetype{1} << 18;  // rows of one large piece
    PointStore store;
    store.reserve(0);
    EXPECT_EQ(store.capacity(), 0);

    constexpr int kFull = 600000;
    store.reserve(kFull);
    EXPECT_GE(store.capacity(), kFull);
    for (int k = 0; k < kFull; ++k) store.append(k, 2.0 * k, -k);
    store.endRun();
    const qsizetype fullCapacity = store.capacity();
    EXPECT_LT(fullCapacity - kFull, kPiece);
    const qsizetype rows[] = {0, 16383, 16384, 16384 + kPiece - 1, 16384 + kPiece, kFull - 1};
    for (const qsizetype row : rows) {
        EXPECT_EQ(store.frequency(row), static_cast<double>(row));
        EXPECT_EQ(store.value(PointColumn::Amplitude, row), 2.0 * static_cast<double>(row));
        EXPECT_EQ(store.value(PointColumn::Phase, row), -static_cast<double>(row));
    }

    // A second run reserves a million points and delivers 1000.
    store.reserve(1000000);
    EXPECT_GE(store.capacity(), kFull + 1000000);
    for (int k = 0; k < 1000; ++k) store.append(kFull + k, 0, 0);
    store.endRun();
    EXPECT_EQ(store.capacity(), fullCapacity);
    EXPECT_EQ(store.frequency(kFull + 999), kFull + 999.0);
    EXPECT_EQ(store.value(PointColumn::Amplitude, kFull - 1), 2.0 * (kFull - 1));

    // Reserved and cleared before any point came.
    store.reserve(1000000);
    store.clear();
    EXPECT_EQ(store.capacity(), 0);
}

namespace {

// A run of placed points: frequencies ascending by 0.5 from `from`, one step
// down at row `dropAt` of the run (none when negative); infinities and NaNs
// among the amplitudes.
common::SweepPoint RunPoint(qsizetype k, double from, qsizetype dropAt) {
    const double frequency = from + 0.5 * static_cast<double>(k) - (dropAt >= 0 && k >= dropAt ? 1000 : 0);
    const double amplitude = k % 997 == 5   ? std::numeric_limits<double>::infinity()
                             : k % 991 == 7 ? std::nan("")
                                            : static_cast<double>(k % 1013) - 500;
    return {frequency, amplitude, -static_cast<double>(k)};
}

}  // namespace

// Points placed by several threads, out of order, and taken in order make the
// same rows, ranges and ascending view as appending them; points placed and
// never taken (a run that failed or was refused) leave nothing behind. The
// placed run starts inside the small first block and ends in the second
// large piece.
TEST(PointStore, PlacedPointsTakenInOrderAreAsIfAppended) {
    constexpr qsizetype kPiece = qsizetype{1} << 18;
    constexpr qsizetype kBefore = 10000;  // rows of an earlier run
    constexpr qsizetype kBlock = 4096;
    constexpr qsizetype kBlocks = 70;  // placed; all but the last taken
    constexpr qsizetype kTaken = (kBlocks - 1) * kBlock;
    const struct {
        const char* name;
        double from;
        qsizetype dropAt;
    } runs[] = {
        {"ascending after the earlier run", 1e6, -1},
        {"ascending, starting below the earlier run's end", 0, -1},
        {"one step down at a block's first point", 1e6, 30 * kBlock},
        {"one step down inside a block", 1e6, 30 * kBlock + 17},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        PointStore appended, placed;
        for (PointStore* store : {&appended, &placed}) {
            for (qsizetype k = 0; k < kBefore; ++k) store->append(static_cast<double>(k), 1, 2);
            store->endRun();
        }
        for (qsizetype k = 0; k < kTaken; ++k) {
            const common::SweepPoint p = RunPoint(k, run.from, run.dropAt);
            appended.append(p.frequency, p.amplitude, p.phase);
        }
        appended.endRun();

        placed.makeRoomToPlace(10 * kBlocks * kBlock);
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t) {
            threads.emplace_back([&placed, &run, t] {
                std::vector<common::SweepPoint> block;
                for (qsizetype b = kBlocks - 1 - t; b >= 0; b -= 3) {
                    block.clear();
                    for (qsizetype k = b * kBlock; k < (b + 1) * kBlock; ++k)
                        block.push_back(RunPoint(k, run.from, run.dropAt));
                    placed.place(b * kBlock, block);
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        for (qsizetype b = 0; b + 1 < kBlocks; ++b) placed.takePlaced(b * kBlock, kBlock);
        placed.endRun();

        ASSERT_EQ(placed.size(), appended.size());
        ASSERT_EQ(placed.orderedSize(), appended.orderedSize());
        EXPECT_EQ(placed.inDeliveryOrder(), appended.inDeliveryOrder());
        EXPECT_LT(placed.capacity() - placed.size(), kPiece);
        for (const PointColumn column : {PointColumn::Frequency, PointColumn::Amplitude, PointColumn::Phase}) {
            EXPECT_EQ(placed.span(column).low, appended.span(column).low);
            EXPECT_EQ(placed.span(column).high, appended.span(column).high);
        }
        for (qsizetype row = 0; row < placed.size(); ++row) {
            for (const PointColumn column : {PointColumn::Frequency, PointColumn::Amplitude, PointColumn::Phase}) {
                const double got = placed.value(column, row), want = appended.value(column, row);
                ASSERT_EQ(std::memcmp(&got, &want, sizeof(double)), 0) << "row " << row;
            }
            ASSERT_EQ(placed.rowAt(row), appended.rowAt(row)) << "position " << row;
        }
    }
}
