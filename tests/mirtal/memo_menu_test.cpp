// The menus of the three memos, which the user may type into, and
// "Сохранить данные…" writing the calculation's points as linesweep --csv does.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include "tests/mirtal/mirtal_window_fixture.h"
#include "tests/qtshared/menu_shape.h"

namespace {

constexpr const char* kMemos[] = {"Memo1", "Memo2", "Memo4"};

// A missing or unreadable file reads as "(no file)", so it can never compare equal to an expected
// empty or partial content.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

class MirtalMemoMenuTest : public MirtalWindowTest {
protected:
    // The fixture's save dialog returns `answer`, so the path must be set before the action fires;
    // the menu is owned here and deleted on return, and a memo without the item records a failure
    // instead of saving.
    void saveFrom(const char* memoName, const QString& path) {
        answer = path;
        const std::unique_ptr<QMenu> menu(memo(memoName)->contextMenu());
        for (QAction* action : menu->actions())
            if (action->text() == "Сохранить данные…") return action->trigger();
        ADD_FAILURE() << memoName << " offers no save";
    }
};

// The clipboard is cleared first so the menu's paste state does not depend on what an earlier test
// copied.
TEST_F(MirtalMemoMenuTest, EveryMemoOffersTheEditingCommandsAndSaving) {
    QApplication::clipboard()->clear();
    for (const char* name : kMemos) {
        ASSERT_NE(memo(name), nullptr) << name;
        EXPECT_FALSE(memo(name)->isReadOnly()) << name;
        EXPECT_EQ(MenuShape(*std::unique_ptr<QMenu>(memo(name)->contextMenu())),
                  (QStringList{"-Вырезать", "-Копировать", "-Вставить", "-Удалить", "|", "Выделить все", "|",
                               "Сохранить данные…"}))
            << name;
    }
}

// The file holds the calculation's points whatever the user typed into the
// memos since; a failed calculation leaves only the header.
TEST_F(MirtalMemoMenuTest, SavedDataIsWhatLinesweepWritesForTheSameFields) {
    using namespace worked::circular;
    // The CSV from linesweep for the worked example's fields is the reference that each memo's
    // saved file must match byte for byte.
    QProcess linesweep;
    linesweep.start(QStringLiteral(LINESWEEP_PROGRAM),
                    {"circular", "--metal", "0", "--length", kLength, "--amplitude", kAmplitude, "--radius", kRadius,
                     "--lambda-max", kLambdaMax, "--lambda-min", kLambdaMin, "--csv"});
    ASSERT_TRUE(linesweep.waitForFinished(60000));
    ASSERT_EQ(linesweep.exitCode(), 0);
    const QByteArray expected = linesweep.readAllStandardOutput();
    // A header line plus one line per point.
    ASSERT_EQ(expected.count('\n'), 1 + kPoints);

    enterWorkedExample();
    click("Button1");
    ASSERT_EQ(errors, QStringList());
    // Hand edits to two memos must leave the saved file unchanged, since it holds the
    // calculation's points and not the memo text.
    memo("Memo2")->model()->replaceLine(0, "typed");
    memo("Memo4")->model()->removeLines(3, 5);

    QTemporaryDir folder;
    for (const char* name : kMemos) {
        const QString path = folder.filePath(QString::fromLatin1(name) + ".csv");
        saveFrom(name, path);
        EXPECT_EQ(Contents(path), expected) << name;
    }

    setText("Edit3", "");
    click("Button1");
    ASSERT_EQ(errors.size(), 1);
    saveFrom("Memo1", folder.filePath("failed.csv"));
    // After the failed run only the header remains, ending in CRLF like the linesweep output.
    EXPECT_EQ(Contents(folder.filePath("failed.csv")), "f_Hz,amplitude,phase_rad\r\n");
}

}  // namespace
