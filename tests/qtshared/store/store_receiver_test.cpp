/*
 * Tests StoreReceiver feeding a PointStore through run(). Memo boxes following a column see
 * nothing until the run ends, then show the points in delivery order, while the store's ascending
 * view sorts them by frequency. An exception from the run's function still leaves the delivered
 * points shown and leaves run. Summary values reach their labels immediately, during the run.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include <stdexcept>

#include "qtshared/memos/memo_box.h"
#include "qtshared/store/store_receiver.h"

namespace {

using qtshared::MemoBox;
using qtshared::PointColumn;
using qtshared::PointStore;
using qtshared::StoreReceiver;

class StoreReceiverTest : public ::testing::Test {
protected:
    StoreReceiverTest() {
        memoA.clearLines();
        // memoB's empty line must stay ahead of the run's lines.
        memoB.setLines({""});
        memoA.followColumn(&store, PointColumn::Frequency);
        // memoA shows frequencies and memoB phases, so one run is checked through two columns.
        memoB.followColumn(&store, PointColumn::Phase);
    }
    PointStore store;
    MemoBox memoA, memoB;
};

TEST_F(StoreReceiverTest, NothingShowsBeforeTheRunEndsAndEachViewKeepsItsOwnOrder) {
    StoreReceiver receiver(store);
    bool shownDuringRun = true;
    receiver.run([&] {
        receiver.takePoint({2, 20, 0.5});
        receiver.takePoint({1, 10, 0.25});
        // Read inside the run, before run returns.
        shownDuringRun = memoA.lineCount() > 0;
    });
    EXPECT_FALSE(shownDuringRun);
    // Delivery order, 2 then 1, while the store's first ascending row below holds frequency 1.
    EXPECT_EQ(memoA.lines(), (QStringList{"2", "1"}));
    EXPECT_EQ(memoB.lines(), (QStringList{"", "0.5", "0.25"}));
    EXPECT_EQ(store.frequency(store.rowAt(0)), 1);

    // A second run appends after the first.
    receiver.run([&] { receiver.takePoint({3, 30, 0.75}); });
    EXPECT_EQ(memoA.lines(), (QStringList{"2", "1", "3"}));
}

TEST_F(StoreReceiverTest, WhatWasDeliveredBeforeAnErrorIsShownAndTheErrorGoesOn) {
    StoreReceiver receiver(store);
    auto calculation = [&] {
        receiver.takePoint({1, 10, 0.5});
        throw std::runtime_error("Floating point overflow");
    };
    // The error passes through run unchanged, after the delivered point was shown.
    EXPECT_THROW(receiver.run(calculation), std::runtime_error);
    EXPECT_EQ(store.orderedSize(), 1);
    EXPECT_EQ(memoA.lines(), QStringList{"1"});
}

TEST_F(StoreReceiverTest, SummaryValuesGoToTheirLabelsAtOnce) {
    QLabel first("Label32"), second("Label33");
    // Per the expectations below, Fmin shows in the second label and Fmax in the first.
    StoreReceiver receiver(store, {&first, &second});
    receiver.run([&] {
        receiver.takeSummary(common::Summary::Fmin, 2608695652.173913);
        // 2608695652.173913 is shown with 15 significant digits; the first label keeps its text
        // until Fmax arrives.
        EXPECT_EQ(second.text(), "2608695652.17391");
        EXPECT_EQ(first.text(), "Label32");
        receiver.takeSummary(common::Summary::Fmax, 2.48103697159026e-5);
    });
    EXPECT_EQ(first.text(), "2.48103697159026E-5");
    // The label must have grown to at least its size hint for the new, longer text.
    EXPECT_GE(first.width(), first.sizeHint().width());
}

}  // namespace
