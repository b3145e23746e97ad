// The real save dialog looks at folders without ever reading a file, and
// leaves no settings file behind.
#include "qtshared/files/save_path_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>

namespace {

// Answers the next dialog: shows `folder` in the detailed list (names, sizes,
// types), types the folder's name into the name field as a user would, lets
// the listing and the completer run, hands the dialog to `inspect`, then
// cancels.
void BrowseAndCancel(const QString& folder, const std::function<void(QFileDialog*)>& inspect = {}) {
    QTimer::singleShot(0, [folder, inspect] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setViewMode(QFileDialog::Detail);
        dialog->setDirectory(folder);
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(folder + "/");
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 1500) QTest::qWait(50);
        if (inspect) inspect(dialog);
        dialog->reject();
    });
    qtshared::AskSavePath(nullptr, "Сохранить данные", {"Таблица CSV (*.csv)"});
}

// Files whose type can only be guessed by reading them, and a pipe, on which a
// reading would wait for a writer that never comes.
TEST(SavePathDialog, ListsAFolderWithoutOpeningAnyFileInIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QByteArray pipe = QFile::encodeName(folder.filePath("pipe"));
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    for (const char* name : {"notes", "result.dat"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n");
    }
    // Every opening of a file in the folder, whatever for, is reported here.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder.path()).constData(), IN_OPEN | IN_ACCESS), 0);

    // The dialog opens in the current folder, and is then shown this one.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    BrowseAndCancel(folder.path());
    QDir::setCurrent(before);

    QStringList opened;
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
        for (const char* at = events; at < events + got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->len > 0 && !(event->mask & IN_ISDIR)) opened << QString::fromLocal8Bit(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    EXPECT_TRUE(opened.isEmpty()) << "opened: " << opened.join(", ").toStdString();
    // Nobody holds the pipe open for reading: a writer cannot join it.
    const int writer = open(pipe.constData(), O_WRONLY | O_NONBLOCK);
    EXPECT_EQ(writer, -1);
    EXPECT_EQ(errno, ENXIO);
    if (writer >= 0) close(writer);
}

// The type column speaks the interface's language: a folder is a "Папка",
// whatever the locale.
TEST(SavePathDialog, TypesAFolderInRussian) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    QString type;
    BrowseAndCancel(folder.path(), [&](QFileDialog* dialog) {
        const auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        type = model->data(model->index(folder.filePath("sub"), 2)).toString();
    });
    EXPECT_EQ(type, QStringLiteral("Папка"));
}

// Where a new user's settings would go: $HOME/.config.
class FreshHome {
public:
    FreshHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.filePath(".config"));
    }
    ~FreshHome() {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    QStringList files() const {
        QStringList found;
        QDirIterator entries(home.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                             QDirIterator::Subdirectories);
        while (entries.hasNext()) found << entries.next();
        return found;
    }
    QTemporaryDir home;

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
};

TEST(SavePathDialog, LeavesNoSettingsFileInTheHomeFolder) {
    FreshHome fresh;
    QTemporaryDir folder;
    BrowseAndCancel(folder.path());
    EXPECT_TRUE(fresh.files().isEmpty()) << fresh.files().join(", ").toStdString();
    // A later dialog still works the same.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(qtshared::AskSavePath(nullptr, "Сохранить данные", {"Таблица CSV (*.csv)"}), QString());
    EXPECT_TRUE(fresh.files().isEmpty()) << fresh.files().join(", ").toStdString();
}

}  // namespace
