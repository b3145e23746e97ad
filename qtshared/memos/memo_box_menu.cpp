// The right-click menu of a memo box.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "qtshared/memos/memo_box.h"
#include "qtshared/files/save_actions.h"
#include "qtshared/store/store_point_source.h"

namespace qtshared {
namespace {

void AddCommand(QMenu& menu, const QString& text, QKeySequence::StandardKey key, bool enabled, MemoBox& memo,
                void (MemoBox::*command)()) {
    QAction* action = menu.addAction(text);
    // The key is shown beside the command, as text boxes do; the box handles it.
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &memo, command);
}

}  // namespace

QMenu* MemoBox::contextMenu() {
    MemoBox& memo = *this;
    auto* menu = new QMenu(&memo);
    const bool editable = !memo.isReadOnly();
    const bool selected = memo.hasSelection();
    const bool hasText = memo.lineEditor() ? !memo.lineEditor()->text().isEmpty() : memo.lineCount() > 0;
    if (editable) AddCommand(*menu, QStringLiteral("Вырезать"), QKeySequence::Cut, selected, memo, &MemoBox::cut);
    AddCommand(*menu, QStringLiteral("Копировать"), QKeySequence::Copy, selected, memo, &MemoBox::copy);
    if (editable) {
        AddCommand(*menu, QStringLiteral("Вставить"), QKeySequence::Paste, !QApplication::clipboard()->text().isEmpty(),
                   memo, &MemoBox::paste);
        AddCommand(*menu, QStringLiteral("Удалить"), QKeySequence::Delete, selected, memo, &MemoBox::deleteSelection);
    }
    menu->addSeparator();
    AddCommand(*menu, QStringLiteral("Выделить все"), QKeySequence::SelectAll, hasText, memo, &MemoBox::selectAll);
    if (const PointStore* store = memo.followedStore()) {
        menu->addSeparator();
        AddSaveDataAction(*menu, memo, StorePointSource(*store));
    }
    return menu;
}

}  // namespace qtshared
