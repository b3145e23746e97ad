#pragma once
// Keeps the windows alive while a long calculation runs on the user-interface
// thread. The receiver tells it of each delivered point; every few hundred
// points it reads the clock. A run that has gone on for about half a second
// gets a progress dialog with the share done and "Отмена"; from then on the
// windows repaint now and then, and the input that reaches them meanwhile is
// dropped, so that nothing the user pressed during the run is replayed after
// it. Cancelling ("Отмена", Esc, or closing the program's main window) makes
// the next check throw RunCancelled, which ends the calculation at the point
// just delivered, as a calculation error would, but quietly. Other long tasks
// (saving, copying) show the same dialog through LongTask (long_task.h).
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <cstdint>
#include <exception>

class QProgressDialog;

namespace qtshared {

// Thrown out of a calculation cancelled by the user; the handler boundary ends
// the handler without an error box.
class RunCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The calculation was cancelled"; }
};

// When a run shows its dialog and how often the windows then take their events.
struct RunProgressTiming {
    std::chrono::milliseconds showAfter{500};
    std::chrono::milliseconds eventsEvery{40};
};
// Tests shorten the times; the default is restored by passing {}.
void SetRunProgressTiming(RunProgressTiming timing);

class RunProgress final : public QObject {
    Q_OBJECT
public:
    // `label` is the dialog's text.
    explicit RunProgress(QString label = QStringLiteral("Расчет…"));
    ~RunProgress() override;

    // A run begins: the clock starts and nothing is shown yet.
    void start();
    // The number of points the run will deliver, for the share done; while
    // it is not known (0), the dialog shows only that work goes on.
    void expect(std::int64_t count) { expected_ = count; }
    // One point delivered. Throws RunCancelled once the run is cancelled.
    void pointDelivered() {
        if ((++delivered_ & (kCheckEvery - 1)) == 0) check();
    }
    // `done` of the expected count reached. Throws RunCancelled once the
    // task is cancelled.
    void reach(std::int64_t done) {
        delivered_ = done;
        check();
    }
    // The same check without the share: false once the task is cancelled,
    // for work that must not throw (inside a writer that Qt or a C library
    // calls back).
    bool goOn() noexcept;
    // Several points delivered at once.
    void pointsDelivered(std::int64_t count) {
        const std::int64_t before = delivered_;
        delivered_ += count;
        if (delivered_ / kCheckEvery != before / kCheckEvery) check();
    }
    // The calculation has ended: the dialog goes.
    void stop();
    // After the views have taken the run's points: the input that arrived
    // during the run is dropped.
    void dropInputOfRun();

    bool shown() const { return dialog_ != nullptr; }
    bool cancelled() const { return cancelled_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr std::int64_t kCheckEvery = 256;  // a power of two

    void check();
    void watch();
    void show();
    void takeEvents();
    void updateShare();
    bool partOfDialog(QObject* object) const;

    QString label_;
    QElapsedTimer clock_;
    std::int64_t expected_ = 0;
    std::int64_t delivered_ = 0;
    qint64 lastEvents_ = 0;  // ms on the clock
    bool running_ = false;
    bool cancelled_ = false;
    bool longRun_ = false;  // the dialog was shown during this run
    bool filtering_ = false;
    QPointer<QWidget> owner_;  // the window the run was started from
    QProgressDialog* dialog_ = nullptr;
};

}  // namespace qtshared
