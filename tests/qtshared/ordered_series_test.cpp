/*
 * Tests AppendInOrder and ClearSeries on a QLineSeries. A batch must leave the series sorted by x,
 * with ties kept in arrival order after the points already there. It must reach the series as one
 * pointsReplaced and no pointAdded, and any attached value axes must follow the range of the
 * points present. InsertOneByOne builds the reference order, so a seeded random test can compare
 * the two after every batch.
 */
#include <gtest/gtest.h>

#include <QChart>
#include <QLineSeries>
#include <QRandomGenerator>
#include <QValueAxis>

#include "ordered_series.h"

namespace {

using qtshared::AppendInOrder;
using qtshared::ClearSeries;

// The definition the batch must match: each point in turn goes after every
// point whose x is not greater than its own.
void InsertOneByOne(QList<QPointF>& points, const QList<QPointF>& batch) {
    for (const QPointF& p : batch) {
        // upper_bound finds the first point with a strictly greater x, so an equal x lands after
        // every existing tie; inserting (2,4) into (1,2),(2,1),(2,3) puts it at index 3.
        auto after = std::upper_bound(points.begin(), points.end(), p,
                                      [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        points.insert(after, p);
    }
}

TEST(AppendInOrder, TiesGoAfterExistingPointsAndEarlierPointsOfTheBatch) {
    QLineSeries series;
    AppendInOrder(&series, {{2, 1}, {1, 2}, {2, 3}});
    EXPECT_EQ(series.points(), (QList<QPointF>{{1, 2}, {2, 1}, {2, 3}}));
    // (2,4) and (2,7) go after the earlier (2,1) and (2,3), and (1,8) goes after (1,2), giving the
    // list below.
    AppendInOrder(&series, {{2, 4}, {0, 5}, {3, 6}, {2, 7}, {1, 8}});
    EXPECT_EQ(series.points(),
              (QList<QPointF>{{0, 5}, {1, 2}, {1, 8}, {2, 1}, {2, 3}, {2, 4}, {2, 7}, {3, 6}}));
}

TEST(AppendInOrder, MatchesInsertingEachPointInTurn) {
    QRandomGenerator random(12345);
    QLineSeries series;
    QList<QPointF> expected;
    for (int round = 0; round < 20; ++round) {
        QList<QPointF> batch;
        // bounded's upper end is exclusive, so a size of 0 also occurs and empty batches are
        // covered.
        const int size = random.bounded(0, 30);
        // x takes only the values -3 to 3, so ties are frequent; y is unique per point, so a
        // misplaced tie changes the comparison.
        for (int k = 0; k < size; ++k) batch.append({double(random.bounded(-3, 4)), double(round * 100 + k)});
        AppendInOrder(&series, batch);
        InsertOneByOne(expected, batch);
        ASSERT_EQ(series.points(), expected) << "after batch " << round;
    }
}

TEST(AppendInOrder, ChangesTheSeriesWithOneReplace) {
    QLineSeries series;
    AppendInOrder(&series, {{1, 1}});
    int replaced = 0, added = 0;
    // Connected after the first append, so only the signals of the large batch are counted.
    QObject::connect(&series, &QXYSeries::pointsReplaced, [&] { ++replaced; });
    QObject::connect(&series, &QXYSeries::pointAdded, [&] { ++added; });
    QList<QPointF> batch;
    for (int k = 0; k < 1000; ++k) batch.append({double(k % 7), double(k)});
    AppendInOrder(&series, batch);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(series.count(), 1001);
}

TEST(AppendInOrder, AxesFollowThePointsPresent) {
    QChart chart;
    auto* series = new QLineSeries;
    chart.addSeries(series);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);

    // The x values come unsorted, so the axes must take the extremes rather than the first and
    // last points.
    AppendInOrder(series, {{6.4e9, 0.0059}, {9.6e9, 0.0034}, {8e9, 0.004}});
    EXPECT_EQ(x->min(), 6.4e9);
    EXPECT_EQ(x->max(), 9.6e9);
    EXPECT_EQ(y->min(), 0.0034);
    EXPECT_EQ(y->max(), 0.0059);
    EXPECT_TRUE(x->labelsVisible());

    ClearSeries(series);
    EXPECT_EQ(series->count(), 0);
    EXPECT_FALSE(x->labelsVisible());

    // One point still gives an axis of some width around it.
    AppendInOrder(series, {{9.6e9, -1}});
    // Strict bounds: the axis must have some width even though min and max of the data coincide.
    EXPECT_LT(x->min(), 9.6e9);
    EXPECT_GT(x->max(), 9.6e9);
    EXPECT_TRUE(x->labelsVisible());
}

}  // namespace
