// The right-click menu of a memo: its commands in Russian, in text-box order,
// enabled only when they apply, and doing what they say.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

#include "qtshared/memos/memo_box.h"
#include "qtshared/store/point_store.h"
#include "tests/qtshared/menu_shape.h"

namespace {

using qtshared::MemoBox;

// Finds a menu action by its exact text; when none matches, it records a non-fatal test failure
// and returns nullptr.
QAction* Command(const QMenu& menu, const QString& text) {
    for (QAction* action : menu.actions())
        if (action->text() == text) return action;
    ADD_FAILURE() << "no command " << text.toStdString();
    return nullptr;
}

class MemoMenuTest : public ::testing::Test {
protected:
    // The memo is shown, activated and waited for so that key and mouse events go to an active
    // window. The clipboard is cleared so that no paste text is left over from earlier tests.
    MemoMenuTest() {
        memo.setLines({"10", "20", "30"});
        memo.resize(172, 200);
        memo.show();
        memo.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&memo));
        QApplication::clipboard()->clear();
    }
    // Clicks 2 pixels below the top of the given row, in viewport coordinates.
    void clickLine(int row) {
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(20, row * memo.lineHeight() + 2));
    }
    // The test owns the menu contextMenu() returns, so the unique_ptr deletes it once MenuShape
    // has read it.
    QStringList shape() { return MenuShape(*std::unique_ptr<QMenu>(memo.contextMenu())); }

    MemoBox memo;
};

TEST_F(MemoMenuTest, CommandsAreEnabledWhenTheyApply) {
    const struct {
        const char* name;
        bool readOnly;
        bool lineSelected;
        const char* clipboard;
        // In the expected shapes a leading '-' goes with commands that do not apply, such as cut
        // with nothing selected or paste with an empty clipboard, and "|" stands between the edit
        // commands and select-all.
        QStringList shape;
    } cases[] = {
        {"editable, nothing selected, empty clipboard",
         false,
         false,
         "",
         {"-Вырезать", "-Копировать", "-Вставить", "-Удалить", "|", "Выделить все"}},
        {"editable, a line selected",
         false,
         true,
         "",
         {"Вырезать", "Копировать", "-Вставить", "Удалить", "|", "Выделить все"}},
        {"editable, text to paste",
         false,
         false,
         "5",
         {"-Вырезать", "-Копировать", "Вставить", "-Удалить", "|", "Выделить все"}},
        {"read-only, nothing selected", true, false, "5", {"-Копировать", "|", "Выделить все"}},
        {"read-only, a line selected", true, true, "5", {"Копировать", "|", "Выделить все"}},
    };
    for (const auto& c : cases) {
        memo.setReadOnly(c.readOnly);
        // The selection is cleared for each case so that a line clicked in an earlier case does
        // not carry over.
        memo.selectionModel()->clearSelection();
        if (c.lineSelected) clickLine(1);
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        EXPECT_EQ(shape(), c.shape) << c.name;
    }
    memo.setReadOnly(false);
    memo.clearLines();
    QApplication::clipboard()->clear();
    // A memo with no lines disables select-all as well.
    EXPECT_EQ(shape(), (QStringList{"-Вырезать", "-Копировать", "-Вставить", "-Удалить", "|", "-Выделить все"}));
}

// With a line open in the editor the commands work on its text.
TEST_F(MemoMenuTest, CommandsWorkOnTheLineEditorsTextWhileItIsOpen) {
    clickLine(2);
    QTest::keyClick(&memo, Qt::Key_F2);
    QLineEdit* editor = memo.lineEditor();
    ASSERT_NE(editor, nullptr);
    // With nothing selected in the editor and the clipboard cleared by the fixture, only
    // select-all stays enabled.
    editor->deselect();
    EXPECT_EQ(shape(), (QStringList{"-Вырезать", "-Копировать", "-Вставить", "-Удалить", "|", "Выделить все"}));

    std::unique_ptr<QMenu> menu(memo.contextMenu());
    // With the editor open, select-all selects the editor's text, not the memo's lines.
    Command(*menu, "Выделить все")->trigger();
    EXPECT_EQ(editor->selectedText(), "30");
    menu.reset(memo.contextMenu());
    Command(*menu, "Копировать")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "30");
    editor->setSelection(0, 1);
    menu.reset(memo.contextMenu());
    EXPECT_EQ(MenuShape(*menu), (QStringList{"Вырезать", "Копировать", "Вставить", "Удалить", "|", "Выделить все"}));
    Command(*menu, "Удалить")->trigger();
    EXPECT_EQ(editor->text(), "0");
    EXPECT_EQ(memo.lines(), (QStringList{"10", "20", "30"}));  // until the editing ends
}

// On lines: cut, paste after the current line, delete, select all and copy.
TEST_F(MemoMenuTest, CommandsWorkOnLines) {
    // Each command is triggered from a newly built menu, so its state matches the current
    // selection and clipboard.
    const auto trigger = [this](const char* text) {
        std::unique_ptr<QMenu> menu(memo.contextMenu());
        Command(*menu, QString::fromUtf8(text))->trigger();
    };
    clickLine(0);
    trigger("Вырезать");
    EXPECT_EQ(memo.lines(), (QStringList{"20", "30"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "10");
    clickLine(1);
    // The paste goes after the current line, "30", so the cut "10" ends up last.
    trigger("Вставить");
    EXPECT_EQ(memo.lines(), (QStringList{"20", "30", "10"}));
    clickLine(0);
    trigger("Удалить");
    EXPECT_EQ(memo.lines(), (QStringList{"30", "10"}));
    trigger("Выделить все");
    trigger("Копировать");
    EXPECT_EQ(QApplication::clipboard()->text(), "30\n10");
}

// The right mouse button opens the menu, over the lines and over the open
// line editor alike (the editor's own menu would paste line breaks into one line).
TEST_F(MemoMenuTest, RightClickOpensTheMenu) {
    // When the right click alone leaves no active popup, a QContextMenuEvent is sent to the widget
    // directly. The popup's shape is read and the popup closed so that later steps are not
    // blocked.
    const auto popupAfterRightClick = [](QWidget* widget, QPoint at) {
        QTest::mouseClick(widget, Qt::RightButton, {}, at);
        if (!QApplication::activePopupWidget()) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &event);
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QStringList result = menu ? MenuShape(*menu) : QStringList{"no menu"};
        if (menu) menu->close();
        return result;
    };
    QApplication::clipboard()->setText("5");
    // A right click outside the selection selects the line under it.
    EXPECT_EQ(popupAfterRightClick(memo.viewport(), QPoint(20, memo.lineHeight() + 2)),
              (QStringList{"Вырезать", "Копировать", "Вставить", "Удалить", "|", "Выделить все"}));
    EXPECT_EQ(memo.selectedText(), "20");

    QTest::keyClick(&memo, Qt::Key_F2);
    QLineEdit* editor = memo.lineEditor();
    ASSERT_NE(editor, nullptr);
    editor->deselect();
    // The editor has no selection and the clipboard holds "5", so only paste and select-all are
    // enabled.
    EXPECT_EQ(popupAfterRightClick(editor, QPoint(5, 5)),
              (QStringList{"-Вырезать", "-Копировать", "Вставить", "-Удалить", "|", "Выделить все"}));
    EXPECT_EQ(memo.lineEditor(), editor);  // the menu leaves the line open
}

// A memo that lists a store's column offers to save the store's points.
TEST_F(MemoMenuTest, MemoFollowingAStoreOffersToSaveItsPoints) {
    qtshared::PointStore store;
    // An editable memo and a read-only memo that follow a store both end the menu with a separator
    // and the save command.
    for (const bool readOnly : {false, true}) {
        MemoBox following;
        following.setReadOnly(readOnly);
        following.followColumn(&store, qtshared::PointColumn::Phase);
        const QStringList menu = MenuShape(*std::unique_ptr<QMenu>(following.contextMenu()));
        EXPECT_EQ(menu.mid(menu.size() - 2), (QStringList{"|", "Сохранить данные…"})) << readOnly;
    }
    // The fixture's memo follows no store, so its menu has no save command.
    EXPECT_FALSE(shape().contains("Сохранить данные…"));
}

}  // namespace
