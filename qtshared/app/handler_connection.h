#pragma once
// Window handlers run through one boundary: an error that ends a handler is
// caught where the handler was called and shown in the error box, so no
// exception travels through Qt's signal dispatch (which Qt leaves undefined).
// The application object's notify() stays only as a last backstop.
#include <QObject>

#include <functional>

namespace qtshared {

// Runs one handler; an error that ends it is shown by ShowError, and the
// program goes on. A run the user cancelled (RunCancelled) ends quietly.
void RunHandler(const std::function<void()>& handler);

// Connects the signal to the receiver's handler method through RunHandler.
// The signal's arguments (a button's `checked`) are not passed on.
template <class Sender, class Signal, class Receiver>
QMetaObject::Connection ConnectHandler(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { RunHandler([=] { (receiver->*handler)(); }); });
}

}  // namespace qtshared
