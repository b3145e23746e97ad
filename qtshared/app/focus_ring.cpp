#include "qtshared/app/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace qtshared {
namespace {

// The ring itself: a child of the focused control's parent, above the
// control, shaped to its edge and transparent to the mouse.
class FocusRing final : public QWidget {
public:
    FocusRing() {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    }
};

// Follows QApplication's focus: the ring goes to the control that gets it
// and keeps to its place and size.
class FocusRingKeeper final : public QObject {
public:
    explicit FocusRingKeeper(QObject* parent) : QObject(parent) {
        setObjectName(QStringLiteral("FocusRingKeeper"));
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_) switch (event->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::ParentChange:
                    place();
                    break;
                default:
                    break;
            }
        return QObject::eventFilter(watched, event);
    }

private:
    // A control inside a window; not a window, a menu or a popup list.
    static bool Framed(const QWidget* widget) {
        return widget && !widget->isWindow() && widget->parentWidget() && widget->window()->windowType() != Qt::Popup;
    }

    void follow(QWidget* now) {
        if (target_) target_->removeEventFilter(this);
        target_ = Framed(now) ? now : nullptr;
        if (target_) target_->installEventFilter(this);
        place();
    }

    void place() {
        if (!target_ || !target_->isVisible() || !Framed(target_)) {
            if (ring_) ring_->hide();
            return;
        }
        // The ring lives with the control's parent and goes when it goes.
        if (!ring_) ring_ = new FocusRing;
        if (ring_->parentWidget() != target_->parentWidget()) ring_->setParent(target_->parentWidget());
        const int out = kFocusRingOutside;
        const int width = kFocusRingOutside + kFocusRingInside;
        const QRect outer = target_->geometry().adjusted(-out, -out, out, out);
        ring_->setGeometry(outer);
        const QRect local(QPoint(0, 0), outer.size());
        ring_->setMask(QRegion(local) - QRegion(local.adjusted(width, width, -width, -width)));
        ring_->raise();
        ring_->show();
        ring_->update();
    }

    QPointer<QWidget> target_;
    QPointer<FocusRing> ring_;
};

}  // namespace

void InstallFocusRing() {
    if (qApp->findChild<QObject*>(QStringLiteral("FocusRingKeeper"), Qt::FindDirectChildrenOnly)) return;
    new FocusRingKeeper(qApp);
}

}  // namespace qtshared
