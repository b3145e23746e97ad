#include "qtshared/app/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace qtshared {
namespace {

// A scroll area that adds nothing of its own to the look or the tab order.
QScrollArea* NewPlainScrollArea(QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("ScreenScrollArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    area->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    area->setBackgroundRole(QPalette::Window);
    area->viewport()->setAutoFillBackground(false);
    // The content fills a larger window (its controls keep their places) and
    // never shrinks below its design.
    area->setWidgetResizable(true);
    return area;
}

void PutIntoScrollArea(QWidget& window) {
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
        if (!main->centralWidget()) return;
        // The central widget's designed size is what the window's layout
        // gives it at the window's designed size.
        main->layout()->activate();
        QWidget* content = main->takeCentralWidget();
        content->setMinimumSize(content->size());
        QScrollArea* area = NewPlainScrollArea(main);
        area->setWidget(content);
        main->setCentralWidget(area);
        return;
    }
    if (window.layout()) return;  // laid out already: it fits any size itself
    // The window's own controls move, places unchanged, onto one content
    // widget of the window's designed size. They stay in the same window, so
    // the tab order stays as designed.
    auto* content = new QWidget(&window);
    content->setObjectName(QStringLiteral("ScreenContent"));
    const QList<QWidget*> controls = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control == content || control->isWindow()) continue;
        // Before the window is shown, a control moved to a hidden parent
        // shows with it unless the design hid it.
        const QRect place = control->geometry();
        control->setParent(content);
        control->setGeometry(place);
    }
    content->setMinimumSize(window.size());
    content->resize(window.size());
    QScrollArea* area = NewPlainScrollArea(&window);
    area->setWidget(content);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
}

QMargins FrameMargins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Places the window at once, while it is still hidden (a window system takes
// the place of a window best before it is first mapped), and again when the
// window manager's frame around it becomes known or changes, which shows at
// its first painting; never otherwise, so that where the user puts the window
// afterwards is left alone.
class ScreenKeeper final : public QObject {
public:
    explicit ScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
        place();
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) switch (event->type()) {
                case QEvent::Show:
                case QEvent::Paint:
                case QEvent::Move:
                case QEvent::Resize:
                    if (window_.isVisible() && FrameMargins(window_) != margins_) place();
                    break;
                default:
                    break;
            }
        return QObject::eventFilter(watched, event);
    }

private:
    void place() {
        margins_ = FrameMargins(window_);
        QRect frame = window_.frameGeometry();
        const QScreen* screen = QGuiApplication::screenAt(frame.center());
        if (!screen) screen = window_.screen();
        if (!screen) return;
        const QRect available = screen->availableGeometry();
        // No larger than the available area, frame included.
        const QSize room = available.size().shrunkBy(margins_);
        const QSize inner = window_.size().boundedTo(room).expandedTo(window_.minimumSize());
        if (inner != window_.size()) {
            window_.resize(inner);
            frame.setSize(inner.grownBy(margins_));
        }
        const QRect inside = PlaceInside(frame, available);
        if (inside.topLeft() != frame.topLeft()) window_.move(inside.topLeft());
    }

    QWidget& window_;
    QMargins margins_;
};

}  // namespace

QRect PlaceInside(const QRect& frame, const QRect& available) {
    QRect placed = frame;
    const auto fit = [](int start, int length, int areaStart, int areaLength) {
        if (length >= areaLength) return areaStart;
        return std::clamp(start, areaStart, areaStart + areaLength - length);
    };
    placed.moveTo(fit(frame.left(), frame.width(), available.left(), available.width()),
                  fit(frame.top(), frame.height(), available.top(), available.height()));
    return placed;
}

void KeepOnScreen(QWidget& window) {
    PutIntoScrollArea(window);
    new ScreenKeeper(window);
}

}  // namespace qtshared
