/*
 * Adds the save-data command: its slot asks for a CSV path with owner as the dialog's parent and
 * saves the moved-in points there; owner as context ends the connection with it.
 */
#include "qtshared/files/save_actions.h"

#include <QAction>
#include <QMenu>

#include "qtshared/files/result_saving.h"
#include "qtshared/files/save_path_dialog.h"

namespace qtshared {

QAction* AddSaveDataAction(QMenu& menu, QWidget& owner, PointSource points) {
    QAction* action = menu.addAction(QStringLiteral("Сохранить данные…"));
    QObject::connect(action, &QAction::triggered, &owner, [&owner, points = std::move(points)] {
        const QString path =
            AskSavePath(&owner, QStringLiteral("Сохранить данные"), {QStringLiteral("Таблица CSV (*.csv)")});
        // An empty path is a cancelled dialog: nothing is written.
        if (!path.isEmpty()) SaveSweepCsvFile(points, path);
    });
    return action;
}

}  // namespace qtshared
