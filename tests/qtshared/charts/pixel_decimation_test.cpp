// A chart's points reduced per pixel column. A store whose rows are in
// ascending order is reduced column by column, searching for each column's
// end; the result must be what going through every position gives, which a
// store whose rows came in another order still does. A long store in order
// is reduced on several threads, each taking whole columns.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "qtshared/charts/pixel_decimation.h"
#include "qtshared/store/point_store.h"
#include "tests/calculations/sweep_jobs.h"

namespace {

using qtshared::DecimateToPixelColumns;
using qtshared::PixelColumns;
using qtshared::PointColumn;
using qtshared::PointStore;

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

TEST(PixelDecimation, RowsInOrderGiveWhatGoingThroughEveryPositionGives) {
    // 1,100,000 points: across the store's first block and into its large
    // pieces, enough to be shared out among three threads. Distinct
    // frequencies, values with ties, NaN and infinities.
    const SweepJobs three(3);
    QRandomGenerator random(7);
    std::vector<double> xs, ys;
    double x = 1e7;
    for (int k = 0; k < 1100000; ++k) {
        x += 1 + random.bounded(3);
        xs.push_back(x);
        const int kind = random.bounded(1000);
        ys.push_back(kind == 0   ? std::nan("")
                     : kind == 1 ? std::numeric_limits<double>::infinity()
                     : kind == 2 ? -std::numeric_limits<double>::infinity()
                                 : static_cast<double>(random.bounded(7)));
    }
    PointStore inOrder;
    for (std::size_t k = 0; k < xs.size(); ++k) inOrder.append(xs[k], ys[k], 0);
    inOrder.endRun();
    // The same points, the odd ones first: the ascending view is the same.
    PointStore interleaved;
    for (std::size_t start : {1, 0}) {
        for (std::size_t k = start; k < xs.size(); k += 2) interleaved.append(xs[k], ys[k], 0);
        interleaved.endRun();
    }
    ASSERT_TRUE(inOrder.inDeliveryOrder());
    ASSERT_FALSE(interleaved.inDeliveryOrder());

    const double first = xs.front(), last = xs.back();
    const struct {
        const char* name;
        PixelColumns grid;
    } cases[] = {
        {"every point", {first, last, 64.5, 512, 1}},
        {"on a high-density screen", {first, last, 64.5, 512, 2}},
        {"a line wider than a device pixel", {first, last, 64.5, 512, 1.5, 1.5}},
        {"zoomed inside the points", {xs[20000], xs[21000], 64.5, 512, 1}},
        {"fewer points than columns", {xs[150000], xs[150100], 64.5, 512, 1.25}},
        {"between two points", {xs[5] + 0.25, xs[5] + 0.75, 0, 512, 1}},
        {"beyond the last point", {last + 1, last + 2, 0, 512, 1}},
    };
    for (const auto& c : cases) {
        const QList<QPointF> expected = DecimateToPixelColumns(interleaved, PointColumn::Amplitude, c.grid);
        const QList<QPointF> reduced = DecimateToPixelColumns(inOrder, PointColumn::Amplitude, c.grid);
        ASSERT_EQ(reduced.size(), expected.size()) << c.name;
        for (qsizetype k = 0; k < reduced.size(); ++k)
            ASSERT_TRUE(SameValue(reduced[k].x(), expected[k].x()) && SameValue(reduced[k].y(), expected[k].y()))
                << c.name << ", point " << k;
    }
    // The reduction does reduce.
    EXPECT_LT(DecimateToPixelColumns(inOrder, PointColumn::Amplitude, cases[0].grid).size(), 4 * 513 + 2);
}

// A column keeps its first and last point and its lowest and highest value;
// a NaN is no extreme once a number has come, and is replaced by any value
// that follows it while no number has.
TEST(PixelDecimation, NaNGivesWayToTheValuesAfterIt) {
    const double nan = std::nan("");
    const struct {
        double x, y;
    } points[] = {{0.1, nan}, {0.2, 5},   {0.3, 3}, {0.4, nan}, {0.5, 7}, {0.6, 4},  // column 0
                  {1.1, nan}, {1.2, nan},                                            // column 1
                  {2.1, 2},   {2.2, nan}, {2.3, 2}};                                 // column 2
    PointStore store;
    for (const auto& point : points) store.append(point.x, point.y, 0);
    store.endRun();
    const QList<QPointF> reduced = DecimateToPixelColumns(store, PointColumn::Amplitude, {0, 10, 0, 10, 1});
    const std::vector<std::pair<double, double>> expected{{0.1, nan}, {0.3, 3},   {0.5, 7}, {0.6, 4},
                                                          {1.1, nan}, {1.2, nan}, {2.1, 2}, {2.3, 2}};
    ASSERT_EQ(reduced.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(SameValue(reduced[static_cast<qsizetype>(k)].x(), expected[k].first) &&
                    SameValue(reduced[static_cast<qsizetype>(k)].y(), expected[k].second))
            << "point " << k;
}

}  // namespace
