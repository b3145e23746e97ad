#pragma once
// Checks a calculation's fields after a pause in typing, off the user's
// thread. Every change restarts the pause and abandons the check under way:
// it is asked to stop, and whatever it finds is dropped. Checks run one at a
// time on a thread of their own, so the window never waits for one; an
// abandoned check only delays the next, by the time it takes to stop.
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

namespace qtshared {

class PausedCheck final : public QObject {
    Q_OBJECT
public:
    // What to do with a check's answer, on the user's thread.
    using Answer = std::function<void()>;
    // The check itself, run off the user's thread; it stops early, with no
    // answer, once the token asks it to.
    using Check = std::function<Answer(std::stop_token)>;
    // Reads the fields, on the user's thread, and returns the check of them.
    using Prepare = std::function<Check()>;

    PausedCheck(Prepare prepare, QObject* parent);
    // Abandons the check under way and waits for it to stop.
    ~PausedCheck() override;

    // A field changed: abandons the check under way and checks again after
    // the pause.
    void fieldChanged();
    // Abandons the check under way and checks again at once.
    void checkNow();
    // Abandons the check under way and the pause (the calculation itself is
    // about to run and needs the processor).
    void abandon();

    // Around a run of the calculation, which needs the processor: the check
    // under way and the pause are abandoned, and afterwards the check runs
    // again at once if it had not answered, or when `checkAgain` (the run
    // changed what the check reads).
    void holdForRun();
    void releaseAfterRun(bool checkAgain);

    // A check is waiting for the pause or running.
    bool busy() const { return pause_.isActive() || running_ > 0; }

    // Tests hold a check on its thread before it starts.
    static void SetCheckStartHook(std::function<void()> hook);

signals:
    // The answer has not come back soon after the check started.
    void slow();

private:
    void start();

    Prepare prepare_;
    QTimer pause_;
    QTimer slow_;
    QThreadPool pool_;
    std::shared_ptr<std::stop_source> current_;
    quint64 generation_ = 0;  // of the last check started; older answers are dropped
    int running_ = 0;         // checks handed to the pool and not yet answered
    bool answered_ = false;   // the last check started has answered
    bool owed_ = false;       // a check was abandoned for a run
};

}  // namespace qtshared
