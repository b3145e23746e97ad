/*
 * Watches a long piece of work on the user-interface thread and, once it has lasted past a set
 * delay, shows a progress dialog. start() resets the state and the clock, and the work calls
 * check() or goOn(). Both go through watch(), which shows the dialog, updates the share and lets
 * queued events through at set intervals. While the dialog is up, an application-wide event filter
 * drops user input outside it and turns Escape, or the closing of a window that quits the program,
 * into a cancel. stop() removes the dialog; dropInputOfRun() then flushes the queued input and
 * takes the filter off.
 */
#include "qtshared/app/run_progress.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

#include "qtshared/app/calc_application.h"

namespace qtshared {
namespace {

// The bar's resolution: with 400 expected and 100 delivered, the value is 100 * 1000 / 400 = 250.
constexpr int kShareSteps = 1000;

// One setting for every RunProgress; SetRunProgressTiming replaces it, and later watch() calls
// read the new values.
RunProgressTiming& Timing() {
    static RunProgressTiming timing;
    return timing;
}

// What the user does with mouse, keyboard, touch or pen, or by dragging.
bool IsInput(QEvent::Type type) {
    // Only these count as the user's actions; paint, timer and other events pass the filter, so
    // the windows keep painting.
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

}  // namespace

void SetRunProgressTiming(RunProgressTiming timing) { Timing() = timing; }

RunProgress::RunProgress(QString label) : label_(std::move(label)) {}

// The filter is still installed if dropInputOfRun() was not called after a shown dialog, so it is
// removed here.
RunProgress::~RunProgress() {
    stop();
    if (filtering_) qApp->removeEventFilter(this);
}

void RunProgress::start() {
    expected_ = 0;
    delivered_ = 0;
    lastEvents_ = 0;
    cancelled_ = false;
    longRun_ = false;
    // The window active at start becomes the dialog's parent.
    owner_ = QApplication::activeWindow();
    running_ = true;
    clock_.start();
}

void RunProgress::check() {
    watch();
    // The flag is tested after watch() has let events in, because the Отмена button and Escape set
    // it only while events are processed.
    if (running_ && cancelled_) throw RunCancelled();
}

// The noexcept form of check(): an exception thrown by a handler that runs during watch() becomes
// a cancel instead of leaving this call.
bool RunProgress::goOn() noexcept {
    try {
        watch();
    } catch (...) {
        // Nothing the windows do meanwhile may end the task from here.
        cancelled_ = true;
    }
    return !(running_ && cancelled_);
}

void RunProgress::watch() {
    if (!running_) return;
    const qint64 now = clock_.elapsed();
    if (!dialog_) {
        // Before showAfter has passed, a call costs one clock read; after it, events are taken at
        // most once per eventsEvery milliseconds.
        if (now < Timing().showAfter.count()) return;
        show();
    }
    if (now - lastEvents_ >= Timing().eventsEvery.count()) {
        lastEvents_ = now;
        updateShare();
        takeEvents();
    }
}

void RunProgress::show() {
    // Marks that input may have been dropped, which gives dropInputOfRun() work to do later.
    longRun_ = true;
    dialog_ = new QProgressDialog(label_, QStringLiteral("Отмена"), 0, kShareSteps, owner_);
    dialog_->setWindowTitle(ApplicationTitle());
    // Shown and closed here, not by the dialog's own timer or at 100 %.
    dialog_->setMinimumDuration(0);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // Not modal: a modal dialog would keep the main window from being closed.
    // Input to the other windows is dropped by the event filter instead.
    dialog_->setWindowModality(Qt::NonModal);
    dialog_->setAttribute(Qt::WA_QuitOnClose, false);
    connect(dialog_, &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    // Pushed once per dialog and popped in stop().
    QApplication::setOverrideCursor(Qt::BusyCursor);
    if (!filtering_) {
        qApp->installEventFilter(this);
        filtering_ = true;
    }
    updateShare();
    dialog_->show();
    dialog_->activateWindow();
}

void RunProgress::updateShare() {
    if (!dialog_) return;
    if (expected_ <= 0) {
        dialog_->setRange(0, 0);  // a busy bar: the share is not known
        return;
    }
    if (dialog_->maximum() != kShareSteps) dialog_->setRange(0, kShareSteps);
    const std::int64_t expected = std::max<std::int64_t>(expected_, 1);
    // Clamping done to expected keeps the value at most 1000 when more is delivered than was
    // announced.
    const std::int64_t done = std::min(delivered_, expected);
    dialog_->setValue(static_cast<int>(done * kShareSteps / expected));
}

void RunProgress::takeEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void RunProgress::stop() {
    running_ = false;
    // The cursor is restored only when a dialog set it, keeping the override stack balanced.
    if (!dialog_) return;
    QApplication::restoreOverrideCursor();
    dialog_->hide();
    delete dialog_;
    dialog_ = nullptr;
}

void RunProgress::dropInputOfRun() {
    // A run too short to show the dialog had no input filtered, so there is nothing to flush.
    if (!longRun_) return;
    longRun_ = false;
    // The filter is still installed: what is queued now is delivered and the
    // input among it dropped.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (filtering_) {
        qApp->removeEventFilter(this);
        filtering_ = false;
    }
}

bool RunProgress::partOfDialog(QObject* object) const {
    if (!dialog_) return false;
    for (QObject* o = object; o; o = o->parent()) {
        // The first widget or window up the parent chain decides whether the object belongs to the
        // dialog's window.
        if (auto* widget = qobject_cast<QWidget*>(o)) return widget->window() == dialog_;
        if (auto* window = qobject_cast<QWindow*>(o)) return window == dialog_->windowHandle();
    }
    return false;
}

bool RunProgress::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Close) {
        // Closing a window that ends the program ends the run first.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && widget != dialog_ && widget->testAttribute(Qt::WA_QuitOnClose))
            cancelled_ = true;
        // The close goes on; the run sees the cancel at its next check() or goOn().
        return false;
    }
    if (!IsInput(type)) return false;
    // Escape cancels and is swallowed, whichever window it was sent to.
    if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && running_) {
        cancelled_ = true;
        return true;
    }
    // While running, only input to the dialog passes. After stop(), running_ is false, so every
    // input event is dropped, which is how dropInputOfRun() discards the queue.
    return !(running_ && partOfDialog(watched));
}

}  // namespace qtshared
