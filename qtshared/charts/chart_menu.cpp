#include "qtshared/charts/chart_menu.h"

#include <QChartView>
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "qtshared/charts/chart_image_saving.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/zoom_chart_view.h"
#include "qtshared/files/save_actions.h"
#include "qtshared/store/store_point_source.h"

namespace qtshared {
namespace {

const PointStore* StoreOf(const QChartView* view) {
    const StoreChart* binding = view ? StoreChart::of(view->chart()) : nullptr;
    return binding ? binding->store() : nullptr;
}

}  // namespace

QAction* AddShowAllAction(QMenu& menu, QChartView& view) {
    QAction* action = menu.addAction(QStringLiteral("Показать всё"));
    action->setObjectName(QStringLiteral("ShowAllAction"));
    const QPointer<QChartView> target(&view);
    QObject::connect(action, &QAction::triggered, &menu, [target] {
        if (!target) return;
        // A zooming view knows how its fitted view is made (the reverse drag);
        // any other chart is fitted to its store.
        if (auto* zooming = qobject_cast<ZoomChartView*>(target.data()))
            zooming->showFittedView();
        else
            FitChartToStore(target->chart());
    });
    return action;
}

PointSource ChartStorePoints(const QChartView& view) {
    // The view may be given another chart or store later: look them up when read.
    const QPointer<const QChartView> source(&view);
    return StorePoints([source] { return StoreOf(source); });
}

QMenu* AttachChartMenu(QChartView& view) {
    auto* menu = new QMenu(&view);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    AddSaveImageAction(*menu, view);
    AddSaveDataAction(*menu, view, ChartStorePoints(view));
    menu->addSeparator();
    AddShowAllAction(*menu, view);
    view.setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area gives the place in its viewport's coordinates.
    QObject::connect(&view, &QWidget::customContextMenuRequested, menu,
                     [menu, &view](const QPoint& at) { menu->popup(view.viewport()->mapToGlobal(at)); });
    return menu;
}

}  // namespace qtshared
