/*
 * Asks for a path to save to, through a set asker function or else a Qt save dialog; an empty
 * string means none was chosen.
 */
#include "qtshared/save_path_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace qtshared {
namespace {

// Created on first use, so setting and asking share one asker.
SavePathAsker& Asker() {
    static SavePathAsker asker;
    return asker;
}

// "png" of "Изображение PNG (*.png)".
QString SuffixOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

QString AskWithDialog(QWidget* parent, const QString& caption, const QStringList& filters) {
    QFileDialog dialog(parent, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // No filters give an empty suffix, so none is added.
    dialog.setDefaultSuffix(SuffixOf(filters.value(0)));
    // Picking "*.svg" then makes a typed "plot" come back as "plot.svg".
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

}  // namespace

void SetSavePathAsker(SavePathAsker asker) { Asker() = std::move(asker); }

QString AskSavePath(QWidget* parent, const QString& caption, const QStringList& filters) {
    return Asker() ? Asker()(parent, caption, filters) : AskWithDialog(parent, caption, filters);
}

}  // namespace qtshared
