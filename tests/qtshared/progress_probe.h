#pragma once
// The progress dialog of a long task, as a test finds it on the screen.
#include <QApplication>
#include <QProgressDialog>
#include <QWidget>

// The progress dialog showing now, or null.
inline QProgressDialog* VisibleProgress() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(top); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}
