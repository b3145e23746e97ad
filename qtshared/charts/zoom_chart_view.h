#pragma once
// A chart view that zooms as the classic chart library does by default: a
// rectangle dragged from upper left to lower right zooms into it, a drag
// toward the upper left brings back the fitted view of all points, and the
// right button does nothing. The view is no keyboard stop.
#include <QChartView>
#include <QPoint>

#include <functional>

class QRubberBand;

namespace qtshared {

class ZoomChartView : public QChartView {
    Q_OBJECT
public:
    explicit ZoomChartView(QWidget* parent = nullptr);

    // Zoom is on by default; off, dragging changes nothing.
    void setZoomEnabled(bool enabled);
    bool zoomEnabled() const { return zoomEnabled_; }

    // What bringing back the fitted view does. The default fits the chart to
    // all points of its store (FitChartToStore); an empty function restores
    // that default.
    void setFitView(std::function<void()> fit);

    // Shows the part of the plot inside `area` (chart coordinates) on the
    // whole plot, through the value axes.
    void zoomInto(const QRectF& area);
    void showFittedView();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool zoomEnabled_ = true;
    std::function<void()> fitView_;
    QRubberBand* band_ = nullptr;
    QPoint origin_;
    bool dragging_ = false;
};

}  // namespace qtshared
