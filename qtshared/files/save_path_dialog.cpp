#include "qtshared/files/save_path_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace qtshared {
namespace {

SavePathAsker& Asker() {
    static SavePathAsker asker;
    return asker;
}

// "png" of "Изображение PNG (*.png)".
QString SuffixOf(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

// Icons and types by name and kind only. Qt's own provider guesses a file's
// type from its contents, which means opening and reading it: on /proc/kmsg,
// a device or a pipe that read never ends and the dialog hangs for good.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override { return icon(info.isDir() ? Folder : File); }
    QString type(const QFileInfo& info) const override {
        // Qt's Russian translation has the word in the dialog's texts only.
        if (info.isDir()) return QCoreApplication::translate("QFileDialog", "Folder");
        const QMimeType byName = names_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        return byName.comment().isEmpty() ? byName.name() : byName.comment();
    }

private:
    QMimeDatabase names_;
};

// The dialog keeps its history and layout in the user's settings when it is
// destroyed. The programs keep no settings: while the dialog lives, the
// user's settings are looked for in a temporary folder, removed afterwards.
class SettingsKeptAway {
public:
    SettingsKeptAway() {
        if (folder_.isValid()) QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
    }
    ~SettingsKeptAway() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    SettingsKeptAway(const SettingsKeptAway&) = delete;
    SettingsKeptAway& operator=(const SettingsKeptAway&) = delete;

private:
    QTemporaryDir folder_;
};

QString AskWithDialog(QWidget* parent, const QString& caption, const QStringList& filters) {
    const SettingsKeptAway settings;  // outlives the dialog, which writes when destroyed
    NameOnlyIconProvider icons;
    QFileDialog dialog(parent, caption);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(SuffixOf(filters.value(0)));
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
