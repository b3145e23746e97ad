// The point drawn nearest the mouse, found by a binary search on the store's
// ascending frequencies and a look at the points around it.
#include "qtshared/charts/nearest_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "qtshared/store/point_store.h"

namespace {

using qtshared::NearestRow;
using qtshared::PlotMapping;
using qtshared::PointColumn;
using qtshared::PointStore;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One pixel per unit along both axes, y growing upward from chart y = 500.
constexpr PlotMapping kUnitPixels{0, 0, 1, 0, 500, -1};

struct Point {
    double frequency, amplitude;
};

// Rows in the given order, delivered as one run per inner list.
void Fill(PointStore& store, const std::vector<std::vector<Point>>& runs) {
    for (const auto& run : runs) {
        for (const Point& p : run) store.append(p.frequency, p.amplitude, 0);
        store.endRun();
    }
}

struct Case {
    const char* name;
    std::vector<std::vector<Point>> runs;
    PlotMapping mapping;
    QPointF cursor;  // chart coordinates
    qsizetype row;   // in delivery order; -1: none
};

TEST(NearestRow, FindsThePointNearestOnScreenAndNamesItsDeliveryRow) {
    const Case cases[] = {
        {"nearest in x is not nearest on screen", {{{0, 0}, {10, 100}}}, kUnitPixels, {6, 500}, 0},
        {"nearest on screen far from the cursor's x", {{{0, 0}, {10, 100}, {20, 0}}}, kUnitPixels, {11, 500}, 2},
        {"before the first point", {{{5, 0}, {10, 0}}}, kUnitPixels, {-50, 480}, 0},
        {"beyond the last point", {{{5, 0}, {10, 0}}}, kUnitPixels, {900, 10}, 1},
        {"second run merged into the first",
         {{{0, 0}, {10, 0}, {20, 0}}, {{5, 0}, {15, 0}}},
         kUnitPixels,
         {14, 499},
         4},
        {"equal frequencies: the nearer value", {{{10, 0}}, {{10, 50}}, {{10, 25}}}, kUnitPixels, {10, 455}, 1},
        {"values that are not drawn are skipped",
         {{{0, 0}, {10, kNaN}, {11, std::numeric_limits<double>::infinity()}, {30, 0}}},
         kUnitPixels,
         {10, 500},
         0},
        {"a NaN frequency is never the answer", {{{kNaN, 0}, {100, 0}}}, kUnitPixels, {1000, 500}, 1},
        {"nothing drawable", {{{kNaN, 0}, {1, kNaN}}}, kUnitPixels, {1, 500}, -1},
        {"empty store", {}, kUnitPixels, {1, 500}, -1},
        // x from 1e9 to 2e9 over 400 pixels drawn right to left, y from 0 to 1 over 300 pixels.
        {"reversed axis, real scales",
         {{{1e9, 0.5}, {1.5e9, 0.5}, {2e9, 0.5}}},
         {1e9, 450, -400 / 1e9, 0, 350, -300},
         {245, 200},
         1},
    };
    for (const Case& c : cases) {
        PointStore store;
        Fill(store, c.runs);
        EXPECT_EQ(NearestRow(store, PointColumn::Amplitude, c.mapping, c.cursor), c.row) << c.name;
    }
}

// Against measuring every point: random points in two merged runs (so the
// ascending view differs from delivery order), random cursors.
TEST(NearestRow, AgreesWithMeasuringEveryPoint) {
    std::mt19937 engine(7);
    std::uniform_real_distribution<double> frequency(6e9, 9e9), value(-1, 1), across(0, 640), down(0, 480);
    PointStore store;
    for (int run = 0; run < 2; ++run) {
        for (int k = 0; k < 600; ++k) store.append(frequency(engine), value(engine), value(engine));
        store.endRun();
    }
    const PlotMapping mapping{6e9, 40, 600 / 3e9, -1, 460, -440 / 2.0};
    for (int trial = 0; trial < 500; ++trial) {
        const QPointF cursor(across(engine), down(engine));
        for (const PointColumn column : {PointColumn::Amplitude, PointColumn::Phase}) {
            qsizetype expected = -1;
            double best = INFINITY;
            for (qsizetype row = 0; row < store.size(); ++row) {
                const QPointF p = mapping.position(store.frequency(row), store.value(column, row));
                const double squared = std::pow(p.x() - cursor.x(), 2) + std::pow(p.y() - cursor.y(), 2);
                if (squared < best) {
                    best = squared;
                    expected = row;
                }
            }
            EXPECT_EQ(NearestRow(store, column, mapping, cursor), expected) << cursor.x() << ", " << cursor.y();
        }
    }
}

// More points around the cursor than the search looks at: it stays near the
// cursor's x and still answers with a point drawn there.
TEST(NearestRow, ADenseStoreAnswersFromAroundTheCursorsX) {
    PointStore store;
    const qsizetype count = 1000000;
    for (qsizetype k = 0; k < count; ++k) store.append(static_cast<double>(k), std::sin(k * 0.01), 0);
    store.endRun();
    const PlotMapping mapping{0, 0, 600.0 / count, -1, 400, -200};  // about 1,700 points per pixel
    for (const double x : {0.0, 123.4, 300.0, 599.9}) {
        const qsizetype row = NearestRow(store, PointColumn::Amplitude, mapping, QPointF(x, 200));
        ASSERT_GE(row, 0);
        const QPointF p = mapping.position(store.frequency(row), store.value(PointColumn::Amplitude, row));
        EXPECT_LT(std::abs(p.x() - x), 3) << x;
        // sin crosses 0 every 314 rows, well inside the points looked at.
        EXPECT_LT(std::abs(p.y() - 200), 1) << x;
    }
}

TEST(PlotMapping, XValueAtUndoesPosition) {
    const PlotMapping mapping{1e9, 450, -400 / 1e9, 0, 350, -300};
    EXPECT_DOUBLE_EQ(mapping.xValueAt(mapping.position(1.75e9, 0).x()), 1.75e9);
    // A degenerate axis maps everything to its one value.
    EXPECT_EQ((PlotMapping{5, 10, 0, 0, 0, 0}).xValueAt(123), 5);
}

}  // namespace
