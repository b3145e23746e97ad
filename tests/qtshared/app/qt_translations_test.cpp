// Qt's own texts (the edit fields' context menu, the box's buttons) are
// Russian whatever the locale, as the rest of the interface; the decimal
// separator still follows the locale.
#include <gtest/gtest.h>

#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "common/decimal_separator.h"
#include "qtshared/app/calc_application.h"

namespace {

QStringList ContextMenuTexts() {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    return texts;
}

// The box's standard buttons take their texts from the same translations
// (Qt's Russian "OK" reads as in English, its "Cancel" does not).
QString ButtonText(QMessageBox::StandardButton button) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Mirtal"), QStringLiteral("text"), button);
    return box.button(button)->text();
}

bool RussianTranslationsInstalled() {
    QTranslator probe;
    return probe.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// The application object of the tests is the programs' own: it has installed
// the Russian texts at start, under whatever locale the tests run (ctest runs
// this test under LC_ALL=C.UTF-8 as well).
TEST(QtTranslations, TheApplicationShowsQtsTextsInRussianWhateverTheLocale) {
    if (!RussianTranslationsInstalled()) GTEST_SKIP() << "Qt's Russian translations are not installed";
    const QStringList menu = ContextMenuTexts();
    EXPECT_TRUE(menu.contains(QStringLiteral("Копировать"))) << menu.join(", ").toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("Вставить"))) << menu.join(", ").toStdString();
    EXPECT_FALSE(menu.contains(QStringLiteral("Copy"))) << menu.join(", ").toStdString();
    EXPECT_EQ(ButtonText(QMessageBox::Cancel), QStringLiteral("Отмена"));
}

// Beside the Russian texts the numbers keep the locale's separator: ctest
// runs this under the C locale (".") and a Russian one (","), and says which
// separator to expect.
// The error messages are English, and so are the reasons Qt gives inside them
// for a failed save (Qt's Russian translation has some of them, not all).
TEST(QtTranslations, ReasonsForAFailedSaveStayEnglish) {
    if (!RussianTranslationsInstalled()) GTEST_SKIP() << "Qt's Russian translations are not installed";
    EXPECT_EQ(qt_error_string(ENOSPC), QStringLiteral("No space left on device"));
    EXPECT_EQ(qt_error_string(EACCES), QStringLiteral("Permission denied"));
    EXPECT_EQ(QCoreApplication::translate("QSaveFile", "Filename refers to a directory"),
              QStringLiteral("Filename refers to a directory"));
    EXPECT_EQ(QCoreApplication::translate("QImageWriter", "Unknown error"), QStringLiteral("Unknown error"));
    // Beside them, the interface's texts are still Russian.
    EXPECT_EQ(ButtonText(QMessageBox::Cancel), QStringLiteral("Отмена"));
}

TEST(QtTranslations, TheDecimalSeparatorStillFollowsTheLocale) {
    const char* expected = std::getenv("EXPECTED_DECIMAL_SEPARATOR");
    ASSERT_NE(expected, nullptr) << "run by its own ctest entries, which name the separator";
    EXPECT_EQ(common::DecimalSeparator(), expected[0]);
}

TEST(QtTranslations, ALanguageWithoutTranslationFilesInstallsNothing) {
    // Qt ships no translation of its own texts into Esperanto.
    const QStringList before = ContextMenuTexts();
    EXPECT_EQ(qtshared::InstallQtTranslations(QLocale(QLocale::Esperanto)), nullptr);
    EXPECT_EQ(ContextMenuTexts(), before);
}

}  // namespace
