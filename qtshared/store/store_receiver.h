#pragma once
// The receiver a window hands to a calculation: points go into a point store,
// summary values straight into their labels. The views that read the store
// are told when the run ends, also when it ends with an error or is cancelled,
// so what was delivered stays shown. A long run shows its progress and can be
// cancelled (RunProgress). The points of a sweep in blocks are written into
// the store by the threads that compute them and taken a block at a time. A
// run that cannot get memory for its points ends with OutOfMemory, whose
// sentence says that the points delivered stay.
#include <QList>

#include <cstdint>
#include <new>
#include <span>
#include <utility>

#include "qtshared/store/point_store.h"
#include "qtshared/app/out_of_memory.h"
#include "qtshared/app/run_progress.h"
#include "common/sweep_points.h"
#include "common/sweep_receiver.h"

class QLabel;

namespace qtshared {

inline constexpr char kRunOutOfMemory[] =
    "Not enough memory for the calculation's points; the points delivered before stay shown";

class StoreReceiver : public common::LineReceiver, public common::PointPlacer {
public:
    // `summaryLabels[k]` shows summary value k (none for mirtal).
    explicit StoreReceiver(PointStore& store, QList<QLabel*> summaryLabels = {})
        : store_(store), summaryLabels_(std::move(summaryLabels)) {}

    void expectPoints(std::int64_t count) override {
        progress_.expect(count);
        store_.reserve(count);
    }
    // Throws RunCancelled, after keeping the point, once the user has cancelled.
    void takePoint(const common::SweepPoint& point) override {
        store_.append(point.frequency, point.amplitude, point.phase);
        progress_.pointDelivered();
    }
    void makeRoom(std::int64_t count) override { store_.makeRoomToPlace(count); }
    // On the threads that compute the points.
    void placePoints(std::int64_t first, std::span<const common::SweepPoint> points) override {
        store_.place(first, points);
    }
    // Throws RunCancelled, after keeping the points, once the user has cancelled.
    void takePlacedPoints(std::int64_t first, std::int64_t count) override {
        store_.takePlaced(first, count);
        progress_.pointsDelivered(count);
    }
    // Writes the value into its label at once and fits the label to it.
    void takeSummary(common::Summary which, double value) override;

    // Runs `calculation` (which hands its outputs to this receiver), then tells
    // the views; a calculation error, or RunCancelled, goes on to the caller
    // after that. Memory that cannot be had, for the store the count asks for
    // before the first point or later, ends the run with OutOfMemory.
    template <class Calculation>
    void run(Calculation&& calculation) {
        progress_.start();
        try {
            try {
                std::forward<Calculation>(calculation)();
            } catch (...) {
                finishRun();
                throw;
            }
            finishRun();
        } catch (const std::bad_alloc&) {
            throw OutOfMemory(kRunOutOfMemory);
        }
    }

private:
    // The progress stays on screen while the views take a long run's points,
    // which is part of the run's time.
    void finishRun() {
        store_.endRun();
        progress_.stop();
        progress_.dropInputOfRun();
    }

    PointStore& store_;
    QList<QLabel*> summaryLabels_;
    RunProgress progress_;
};

}  // namespace qtshared
