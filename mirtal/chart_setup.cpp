#include "mirtal/chart_setup.h"

#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QPen>
#include <QAbstractAxis>

#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/store_line_chart.h"

namespace mirtal {
namespace {

const QColor kFootBoxColor(216, 216, 197);
constexpr int kEdge = 6;  // distance of title and foot text from the chart's edges

QFont PixelFont(const QString& family, int pixelHeight, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setItalic(italic);
    return font;
}

// Qt Charts centres its own title and has no foot text, so both are text
// items on the chart (which owns them), moved whenever the chart is resized.
void AddCaptions(QChart* chart, const QString& title, bool footBox) {
    auto* titleItem = new QGraphicsSimpleTextItem(title, chart);
    titleItem->setFont(PixelFont(QStringLiteral("Arial"), 11));
    titleItem->setBrush(Qt::black);
    titleItem->setPos(kEdge, 2);

    auto* box = new QGraphicsRectItem(chart);
    auto* foot = new QGraphicsSimpleTextItem(QStringLiteral("f"), box);
    foot->setFont(PixelFont(QStringLiteral("Times New Roman"), 11, true));
    foot->setBrush(Qt::black);
    foot->setPos(2, 0);
    box->setPen(Qt::NoPen);
    box->setBrush(footBox ? QBrush(kFootBoxColor) : QBrush(Qt::NoBrush));
    box->setRect(0, 0, foot->boundingRect().width() + 4, foot->boundingRect().height());
    titleItem->setZValue(10);
    box->setZValue(10);

    auto place = [chart, box] {
        const QRectF area = chart->rect();
        box->setPos(area.width() - kEdge - box->rect().width(), area.height() - 2 - box->rect().height());
    };
    QObject::connect(chart, &QChart::geometryChanged, chart, place);
    place();
}

}  // namespace

qtshared::StoreChart* SetUpChart(QChartView* view, const TabChartLook& look) {
    QChart* chart = view->chart();
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(view->palette().window());
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundVisible(false);
    chart->setMargins(QMargins(0, 14, 4, 10));  // room for the title and the foot text
    chart->setAnimationOptions(QChart::NoAnimation);

    QPen pen(look.lineColor);
    pen.setWidth(look.lineWidth);
    auto* points = qtshared::AddStoreLineSeries(*view, look.seriesName, pen, look.column);
    // The wall-loss attenuation in nepers per metre, the phase delay in radians.
    points->setQuantity(Qt::Vertical, look.column == qtshared::PointColumn::Amplitude
                                          ? qtshared::AxisQuantity{QStringLiteral("α"), QStringLiteral("Нп/м")}
                                          : qtshared::AxisQuantity{QStringLiteral("φ"), QStringLiteral("рад")});
    const QFont axisFont = PixelFont(QStringLiteral("Arial"), 11);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(axisFont);
        axis->setLabelsBrush(Qt::black);
        axis->setTitleFont(axisFont);
        axis->setTitleBrush(Qt::black);
    }

    AddCaptions(chart, look.title, look.footBox);
    view->setRenderHint(QPainter::Antialiasing, false);
    return points;
}

}  // namespace mirtal
