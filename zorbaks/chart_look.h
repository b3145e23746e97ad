#pragma once
// The common look of the four chart panels.
#include <QColor>
#include <QString>

#include "qtshared/store/point_store.h"

class QChartView;

namespace qtshared {
class StoreChart;
}

namespace zorbaks {

struct WindowChartLook {
    QString title;  // drawn right-aligned above the plot
    QColor titleColour;
    bool mouseZoom;  // drag a rectangle to zoom, drag toward the upper left to see all points
    bool blueBevel;  // a raised blue 6-pixel bevel around the panel
};

// Gives the view a chart with one red line series (objectName "Series1") and
// value axes, a readout of the point under the mouse and a right-click menu
// that saves the chart or its points, and returns the series' binding to a
// point store (none yet), which draws `column` against frequency.
qtshared::StoreChart* SetUpLineChart(QChartView* view, const WindowChartLook& look, qtshared::PointColumn column);

}  // namespace zorbaks
