#pragma once
// The look of the two charts of the window: a title at the upper left, the
// axis name "f" at the lower right, no legend, an unfilled plot area, and
// value axes that scale themselves to the points present.
#include <QColor>
#include <QString>

class QChartView;
class QLineSeries;

namespace mirtal {

struct ChartLook {
    QString title;
    QString seriesName;  // the series' objectName
    QColor lineColor;
    int lineWidth;
    bool footBox;  // a filled box behind the foot text
};

// Sets up the view's chart with one line series and returns that series.
QLineSeries* SetUpChart(QChartView* view, const ChartLook& look);

}  // namespace mirtal
