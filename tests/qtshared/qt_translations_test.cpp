// Qt's own texts (the edit fields' context menu, the box's button) in the
// user's language when Qt's translations are installed, in English otherwise.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <memory>

#include "qtshared/calc_application.h"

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

TEST(QtTranslations, RussianLocaleGivesRussianMenusAndButtons) {
    QTranslator* translator = qtshared::InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
    if (!translator) GTEST_SKIP() << "Qt's Russian translations are not installed";
    const QStringList menu = ContextMenuTexts();
    const QString cancel = ButtonText(QMessageBox::Cancel);
    QCoreApplication::removeTranslator(translator);
    delete translator;

    EXPECT_TRUE(menu.contains(QStringLiteral("Копировать"))) << menu.join(", ").toStdString();
    EXPECT_TRUE(menu.contains(QStringLiteral("Вставить"))) << menu.join(", ").toStdString();
    EXPECT_EQ(cancel, QStringLiteral("Отмена"));
    EXPECT_TRUE(ContextMenuTexts().contains(QStringLiteral("Copy")));
}

TEST(QtTranslations, WithoutTranslationFilesTheTextsStayEnglish) {
    // Qt ships no translation of its own texts into Esperanto.
    EXPECT_EQ(qtshared::InstallQtTranslations(QLocale(QLocale::Esperanto)), nullptr);
    EXPECT_TRUE(ContextMenuTexts().contains(QStringLiteral("Copy")));
    EXPECT_EQ(ButtonText(QMessageBox::Cancel), QStringLiteral("Cancel"));
}

}  // namespace
