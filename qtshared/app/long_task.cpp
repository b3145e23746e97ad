/*
 * Tasks on a thread nest: each keeps the enclosing task and puts it back when destroyed, so
 * current() finds the innermost.
 */
#include "qtshared/app/long_task.h"

namespace qtshared {
namespace {

thread_local LongTask* innermost = nullptr;

}  // namespace

LongTask::LongTask(const QString& label) : progress_(label), outer_(innermost) {
    progress_.start();
    innermost = this;
}

LongTask::~LongTask() {
    innermost = outer_;
    progress_.stop();
    progress_.dropInputOfRun();
}

LongTask* LongTask::current() { return innermost; }

}  // namespace qtshared
