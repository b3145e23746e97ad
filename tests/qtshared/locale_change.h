#pragma once
// Announces a change of the user's locale to the application, as the platform
// does, with the C locale (decimal point) in force while it is handled.
#include <QCoreApplication>
#include <QEvent>

inline void AnnounceLocaleChangeToC() {
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    if (saved.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", saved);
}
