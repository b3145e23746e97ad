#pragma once
// The common look of the four chart panels.
#include <QColor>
#include <QString>

class QChartView;
class QLineSeries;

struct ChartLook {
    QString title;       // drawn right-aligned above the plot
    QColor titleColour;
    bool mouseZoom;      // drag a rectangle to zoom, drag toward the upper left to see all points
    bool blueBevel;      // a raised blue 6-pixel bevel around the panel
};

// Gives the view a chart with one red line series and value axes that follow
// its points, and returns that series (objectName "Series1").
QLineSeries* SetUpLineChart(QChartView* view, const ChartLook& look);
