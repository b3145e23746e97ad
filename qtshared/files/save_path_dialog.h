#pragma once
// Where to save: the file dialog, behind a seam that tests replace.
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qtshared {

// Asks for the name of a file to write, offering the given filters
// ("Таблица CSV (*.csv)"); an empty text when the user cancels.
using SavePathAsker = std::function<QString(QWidget* parent, const QString& caption, const QStringList& filters)>;

// Replaces the dialog (tests give a path instead of answering a modal
// dialog). An empty function restores the dialog.
void SetSavePathAsker(SavePathAsker asker);

// Asks through the asker in force. The dialog asks before replacing a file,
// and gives a name typed without an extension that of the chosen filter.
QString AskSavePath(QWidget* parent, const QString& caption, const QStringList& filters);

}  // namespace qtshared
