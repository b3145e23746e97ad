/*
 * Tests OutputBatch, which collects points for series and lines for memo boxes and shows none of
 * them until flush. The fixture starts memoA empty and memoB with one empty line, so lines are
 * seen to append after existing content. The second test expects a batch left by an exception to
 * still deliver what it held.
 */
#include <gtest/gtest.h>

#include <QLineSeries>

#include <stdexcept>

#include "memo_box.h"
#include "output_batch.h"

namespace {

using qtshared::MemoBox;
using qtshared::OutputBatch;

class OutputBatchTest : public ::testing::Test {
protected:
    OutputBatchTest() {
        memoA.clearLines();
        // One empty line already present, so a delivered line must be added after it rather than
        // replace it.
        memoB.setLines({""});
    }
    QLineSeries seriesA, seriesB;
    MemoBox memoA, memoB;
};

TEST_F(OutputBatchTest, NothingShowsBeforeFlushAndEachTargetKeepsItsOwnOrder) {
    OutputBatch batch;
    batch.point(&seriesA, 2, 20);
    batch.line(&memoA, "first");
    batch.point(&seriesB, 5, 50);
    batch.point(&seriesA, 1, 10);
    batch.line(&memoB, "b");
    batch.line(&memoA, "second");
    EXPECT_EQ(seriesA.count(), 0);
    EXPECT_EQ(memoA.lines(), QStringList());

    batch.flush();
    // The series ends up sorted by x: (1,10) comes first though it was delivered after (2,20).
    EXPECT_EQ(seriesA.points(), (QList<QPointF>{{1, 10}, {2, 20}}));
    EXPECT_EQ(seriesB.points(), (QList<QPointF>{{5, 50}}));
    EXPECT_EQ(memoA.lines(), (QStringList{"first", "second"}));
    EXPECT_EQ(memoB.lines(), (QStringList{"", "b"}));

    // A second flush has nothing left to add.
    batch.flush();
    EXPECT_EQ(seriesA.count(), 2);
    EXPECT_EQ(memoA.lines().size(), 2);
}

TEST_F(OutputBatchTest, WhatWasDeliveredBeforeAnErrorIsShown) {
    auto calculation = [&] {
        OutputBatch batch;
        batch.point(&seriesA, 1, 10);
        batch.line(&memoA, "1");
        throw std::runtime_error("Floating point overflow");
    };
    EXPECT_THROW(calculation(), std::runtime_error);
    // flush was never called; the test expects the batch's destruction during unwinding to deliver
    // its contents.
    EXPECT_EQ(seriesA.points(), (QList<QPointF>{{1, 10}}));
    EXPECT_EQ(memoA.lines(), QStringList{"1"});
}

}  // namespace
