#pragma once
// The right-click menu of a memo box.
class QMenu;

namespace qtshared {

class MemoBox;

// The text-box commands, in their usual order, each enabled only when it
// applies: "Вырезать", "Копировать", "Вставить", "Удалить", "Выделить все";
// a read-only box offers "Копировать" and "Выделить все" only. A box that
// follows a store adds "Сохранить данные…" for the store's points. The menu
// is a child of the box; the caller deletes it.
QMenu* NewMemoMenu(MemoBox& memo);

}  // namespace qtshared
