#pragma once
// The look of the two charts of the window: a title at the upper left, the
// axis name "f" at the lower right, no legend, an unfilled plot area, and
// value axes that scale themselves to the points present, drawn from a
// point store. Each chart reads out the point under the mouse and has a
// right-click menu that saves the chart or its points.
#include <QColor>
#include <QString>

#include "qtshared/store/point_store.h"

class QChartView;

namespace qtshared {
class StoreChart;
}

namespace mirtal {

struct TabChartLook {
    QString title;
    QString seriesName;  // the series' objectName
    QColor lineColor;
    int lineWidth;
    bool footBox;                  // a filled box behind the foot text
    qtshared::PointColumn column;  // what the series draws against frequency
};

// Sets up the view's chart with one line series and returns its binding to
// a point store (none yet).
qtshared::StoreChart* SetUpChart(QChartView* view, const TabChartLook& look);

}  // namespace mirtal
