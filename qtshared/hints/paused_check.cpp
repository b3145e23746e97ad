#include "qtshared/hints/paused_check.h"

#include <QMetaObject>

#include <utility>

namespace qtshared {
namespace {

// Long enough to span the keys of one word, short enough to feel immediate.
constexpr std::chrono::milliseconds kPause{250};
// When an answer is late enough for the window to say that it is counting.
constexpr std::chrono::milliseconds kSlowAfter{200};

std::function<void()>& CheckStartHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void PausedCheck::SetCheckStartHook(std::function<void()> hook) { CheckStartHook() = std::move(hook); }

PausedCheck::PausedCheck(Prepare prepare, QObject* parent) : QObject(parent), prepare_(std::move(prepare)) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPause);
    connect(&pause_, &QTimer::timeout, this, &PausedCheck::start);
    slow_.setSingleShot(true);
    slow_.setInterval(kSlowAfter);
    connect(&slow_, &QTimer::timeout, this, &PausedCheck::slow);
    pool_.setMaxThreadCount(1);
}

PausedCheck::~PausedCheck() {
    abandon();
    pool_.waitForDone();
}

void PausedCheck::fieldChanged() {
    abandon();
    pause_.start();
}

void PausedCheck::checkNow() {
    abandon();
    start();
}

void PausedCheck::holdForRun() {
    owed_ = owed_ || pause_.isActive() || !answered_;
    abandon();
}

void PausedCheck::releaseAfterRun(bool checkAgain) {
    if (owed_ || checkAgain) checkNow();
    owed_ = false;
}

void PausedCheck::abandon() {
    pause_.stop();
    slow_.stop();
    if (current_) current_->request_stop();
    current_.reset();
    ++generation_;
}

void PausedCheck::start() {
    Check check = prepare_();
    auto stop = std::make_shared<std::stop_source>();
    current_ = stop;
    const quint64 generation = ++generation_;
    answered_ = false;
    ++running_;
    slow_.start();
    pool_.start([this, check = std::move(check), stop, generation, hook = CheckStartHook()] {
        if (hook) hook();
        Answer answer;
        try {
            if (!stop->stop_requested()) answer = check(stop->get_token());
        } catch (...) {
            // A check that fails in a way of its own (out of memory) tells
            // nothing; the run itself will show its error.
        }
        // Queued to the user's thread; the destructor waits for this thread,
        // so `this` is alive when the call is queued.
        QMetaObject::invokeMethod(
            this,
            [this, answer = std::move(answer), generation] {
                --running_;
                if (generation != generation_ || !answer) return;
                slow_.stop();
                answered_ = true;
                answer();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace qtshared
