#pragma once
// A menu in short, for comparing with an expected list: each command's text,
// "-" before a disabled one, "|" for a separator.
#include <QAction>
#include <QMenu>
#include <QStringList>

inline QStringList MenuShape(const QMenu& menu) {
    QStringList shape;
    for (const QAction* action : menu.actions())
        shape.append(action->isSeparator() ? QStringLiteral("|") : (action->isEnabled() ? "" : "-") + action->text());
    return shape;
}
