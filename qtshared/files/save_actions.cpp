#include "qtshared/files/save_actions.h"

#include <QAction>
#include <QChartView>
#include <QMenu>

#include "qtshared/files/result_saving.h"
#include "qtshared/files/save_path_dialog.h"

namespace qtshared {

QAction* AddSaveImageAction(QMenu& menu, QChartView& view) {
    QAction* action = menu.addAction(QStringLiteral("Сохранить изображение…"));
    QObject::connect(action, &QAction::triggered, &view, [&view] {
        const QString path =
            AskSavePath(&view, QStringLiteral("Сохранить изображение"),
                        {QStringLiteral("Изображение PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")});
        if (!path.isEmpty()) SaveChartImage(view, path);
    });
    return action;
}

QAction* AddSaveDataAction(QMenu& menu, QWidget& owner, PointSource points) {
    QAction* action = menu.addAction(QStringLiteral("Сохранить данные…"));
    QObject::connect(action, &QAction::triggered, &owner, [&owner, points = std::move(points)] {
        const QString path =
            AskSavePath(&owner, QStringLiteral("Сохранить данные"), {QStringLiteral("Таблица CSV (*.csv)")});
        if (!path.isEmpty()) SaveSweepCsvFile(points, path);
    });
    return action;
}

}  // namespace qtshared
