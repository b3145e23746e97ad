#include "zorbaks/chart_look.h"

#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QPainter>
#include <qdrawutil.h>
#include <QLinearGradient>

#include <memory>

#include "qtshared/charts/store_chart.h"
#include "qtshared/charts/store_line_chart.h"
#include "qtshared/charts/zoom_chart_view.h"

namespace zorbaks {

namespace {

constexpr int kTitlePixelHeight = 21;
constexpr int kEdge = 10;  // gap between the panel's edge and the title or the plot
constexpr int kBevelWidth = 6;
constexpr int kAxisTitlePixelHeight = 11;

// A raised bevel drawn over the edge of the chart panel. The view's own
// frame cannot serve: QChartView sizes its chart to the whole view, frame
// included, so the frame would cover the chart's edges.
class RaisedBevel final : public QGraphicsItem {
public:
    explicit RaisedBevel(QChart* chart) : QGraphicsItem(chart), chart_(chart) {
        setZValue(1e6);  // above the plot, the axes and the title
        palette_.setColor(QPalette::Light, QColor(0x60, 0x60, 0xFF));
        palette_.setColor(QPalette::Dark, QColor(0x00, 0x00, 0x90));
        QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, [this] { prepareGeometryChange(); });
    }
    QRectF boundingRect() const override { return chart_->rect(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        qDrawShadePanel(painter, chart_->rect().toRect(), palette_, false, kBevelWidth);
    }

private:
    QChart* chart_;
    QPalette palette_;
};

// Qt's chart title is always centred, so the title is an item of its own,
// kept at the right edge (inside any bevel) whenever the chart is resized.
void AddRightAlignedTitle(QChart* chart, const WindowChartLook& look, int inset) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(kTitlePixelHeight);
    font.setBold(true);
    auto* title = new QGraphicsSimpleTextItem(look.title, chart);
    title->setFont(font);
    title->setBrush(look.titleColour);
    const auto place = [chart, title, inset] {
        title->setPos(chart->size().width() - inset - kEdge - title->boundingRect().width(), inset + kEdge / 2);
    };
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, place);
    place();
    chart->setMargins(QMargins(kEdge, kEdge / 2 + static_cast<int>(title->boundingRect().height()), kEdge, kEdge));
}

// Lime at the top fading to white at the bottom, across the whole panel.
QBrush LimeToWhite() {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0, QColor(0x00, 0xFF, 0x00));
    gradient.setColorAt(1, Qt::white);
    return gradient;
}

// What the value axis shows. Both amplitude figures are wall-loss
// attenuations in nepers per metre. The coaxial one is the surface
// resistance √(3.14·f·μ0/σ), in ohms, over 753.6 ohms (2·120·3.14, twice
// the wave impedance of free space) times b in metres, times the pure
// number (b/a + 1) / ln(b/a): one per metre. The rectangular one is 0.793
// (8.686·√(1/120): decibels per neper times √(3.14 / (120·3.14 ohms)),
// decibels times √siemens) over √(1 - q)·√(λσ)·b (√siemens times metres):
// decibels per metre, divided by 8.686 decibels per neper. The phase figure
// is an angle in radians.
qtshared::AxisQuantity ValueQuantity(qtshared::PointColumn column) {
    if (column == qtshared::PointColumn::Amplitude) return {QStringLiteral("α"), QStringLiteral("Нп/м")};
    return {QStringLiteral("φ"), QStringLiteral("рад")};
}

}  // namespace

qtshared::StoreChart* SetUpLineChart(QChartView* view, const WindowChartLook& look, qtshared::PointColumn column) {
    auto* chart = new QChart;
    // The background fills the panel inside the bevel, or the whole panel.
    const int inset = look.blueBevel ? kBevelWidth : 0;
    chart->layout()->setContentsMargins(inset, inset, inset, inset);
    chart->setBackgroundRoundness(0);
    chart->setBackgroundBrush(LimeToWhite());
    chart->setPlotAreaBackgroundVisible(false);
    chart->legend()->hide();
    AddRightAlignedTitle(chart, look, inset);
    if (look.blueBevel) new RaisedBevel(chart);

    // The view lets go of the empty chart it was made with: it goes here.
    std::unique_ptr<QChart> madeWith(view->chart());
    view->setChart(chart);
    auto* points = qtshared::AddStoreLineSeries(*view, QStringLiteral("Series1"), QPen(Qt::red, 1), column);
    points->setQuantity(Qt::Vertical, ValueQuantity(column));
    // The classic bitmap face of the labels has no outlines to turn: the
    // titles, one of them upright, are in a scalable face of the same size.
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(kAxisTitlePixelHeight);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setTitleFont(titleFont);
        axis->setTitleBrush(axis->labelsBrush());
    }
    view->setRenderHint(QPainter::Antialiasing, false);
    view->setFrameStyle(QFrame::NoFrame);
    if (auto* zoomView = qobject_cast<qtshared::ZoomChartView*>(view)) zoomView->setZoomEnabled(look.mouseZoom);
    return points;
}

}  // namespace zorbaks
