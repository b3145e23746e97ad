#pragma once
// A task other than a run that may take long on the user-interface thread
// (saving a file, copying lines) behaves as a long run does: after about half
// a second the progress dialog shows the share done and "Отмена", the windows
// keep painting, and the input that reaches them meanwhile is dropped. The
// task reports how far it is; once cancelled, the next report throws
// RunCancelled, and the task undoes what it had begun.
#include <QString>

#include <cstdint>

#include "qtshared/app/run_progress.h"

namespace qtshared {

class LongTask {
public:
    // The clock starts; `label` is the dialog's text ("Сохранение…").
    explicit LongTask(const QString& label);
    // The dialog goes and the input that arrived during the task is dropped.
    ~LongTask();
    LongTask(const LongTask&) = delete;
    LongTask& operator=(const LongTask&) = delete;

    // The amount of work, in any unit, for the share done; 0 (the default):
    // not known, the dialog shows only that work goes on.
    void expect(std::int64_t total) { progress_.expect(total); }
    // `done` of it reached. Throws RunCancelled once the user has cancelled.
    void reach(std::int64_t done) { progress_.reach(done); }
    // Keeps the windows alive without a share; false once cancelled. Never
    // throws: for callbacks from Qt's writers.
    bool goOn() noexcept { return progress_.goOn(); }
    bool cancelled() const { return progress_.cancelled(); }

    // The innermost task in progress on this thread, or nullptr: a writer
    // deep below (the checked file) reports to it without being handed it.
    static LongTask* current();

private:
    RunProgress progress_;
    LongTask* outer_;
};

}  // namespace qtshared
