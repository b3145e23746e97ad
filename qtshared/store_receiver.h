#pragma once
// The receiver a window hands to a calculation: points go into a point store,
// summary values straight into their labels. The views that read the store
// are told when the run ends, also when it ends with an error, so what was
// delivered stays shown.
#include <QList>

#include <utility>

#include "qtshared/point_store.h"
#include "common/sweep_receiver.h"

class QLabel;

namespace qtshared {

class StoreReceiver : public common::LineReceiver {
public:
    // `summaryLabels[k]` shows summary value k (none for mirtal).
    explicit StoreReceiver(PointStore& store, QList<QLabel*> summaryLabels = {})
        : store_(store), summaryLabels_(std::move(summaryLabels)) {}

    void takePoint(const common::SweepPoint& point) override {
        store_.append(point.frequency, point.amplitude, point.phase);
    }
    // Writes the value into its label at once and fits the label to it.
    void takeSummary(common::Summary which, double value) override;

    // Runs `calculation` (which hands its outputs to this receiver), then tells
    // the views; a calculation error goes on to the caller after that.
    template <class Calculation>
    void run(Calculation&& calculation) {
        try {
            std::forward<Calculation>(calculation)();
        } catch (...) {
            store_.endRun();
            throw;
        }
        store_.endRun();
    }

private:
    PointStore& store_;
    QList<QLabel*> summaryLabels_;
};

}  // namespace qtshared
