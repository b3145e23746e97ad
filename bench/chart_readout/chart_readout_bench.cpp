// How long a chart takes to answer a mouse move at a million points: the
// median, 90th and 99th percentiles and worst of many positions across the
// plot, in microseconds, for
//   - the search and the text alone (NearestRow, ReadoutText), with the rows
//     in ascending frequency and with two runs merged (the ascending view
//     goes through the store's order), and
//   - the whole hover on a real chart (ChartReadout::showAt: mapping the
//     position, the search, the text and placing the box; painting excluded).
// The first lookup, which pays for touching the store, is shown apart. Runs
// offscreen.
//
//   chart_readout_bench [point count]     (default 1000000)
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "qtshared/charts/axis_fit.h"
#include "qtshared/charts/axis_units.h"
#include "qtshared/charts/chart_readout.h"
#include "qtshared/charts/nearest_point.h"
#include "qtshared/store/point_store.h"
#include "qtshared/charts/store_chart.h"

namespace {

using qtshared::PointColumn;
using qtshared::PointStore;

constexpr int kPositions = 20000;
const QRectF kPlot(60, 20, 600, 400);

// A sweep from 6.4 to 9.6 GHz with a wavy amplitude and a phase that wraps,
// as `runs` interleaved runs of equal steps.
void Fill(PointStore& store, long count, int runs) {
    for (int run = 0; run < runs; ++run) {
        const long perRun = count / runs;
        const double step = 3.2e9 / static_cast<double>(perRun);
        for (long k = 0; k < perRun; ++k) {
            const double f = 6.4e9 + (static_cast<double>(k) + run / static_cast<double>(runs)) * step;
            store.append(f, 0.006 - 0.0026 * k / perRun + 1e-4 * std::sin(k * 1e-3),
                         std::fmod(k * 7e-4, 6.283185307179586));
        }
        store.endRun();
    }
}

std::vector<QPointF> Positions(const QRectF& plot) {
    std::mt19937 engine(12);
    std::uniform_real_distribution<double> across(plot.left(), plot.right()), down(plot.top(), plot.bottom());
    std::vector<QPointF> positions(kPositions);
    for (QPointF& p : positions) p = QPointF(across(engine), down(engine));
    return positions;
}

// Percentiles of all lookups, and the first one alone.
void Report(const char* what, std::vector<double> micros) {
    const double first = micros.front();
    std::sort(micros.begin(), micros.end());
    std::printf("%-40s median %6.2f us  p90 %6.2f us  p99 %6.2f us  max %8.2f us  first %8.2f us\n", what,
                micros[micros.size() / 2], micros[micros.size() * 9 / 10], micros[micros.size() * 99 / 100],
                micros.back(), first);
}

std::vector<double> Time(const std::vector<QPointF>& positions, const std::function<void(QPointF)>& hover) {
    std::vector<double> micros;
    micros.reserve(positions.size());
    for (const QPointF& p : positions) {
        const auto start = std::chrono::steady_clock::now();
        hover(p);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return micros;
}

void SearchAlone(long count, int runs) {
    PointStore store;
    Fill(store, count, runs);
    const auto x = store.span(PointColumn::Frequency), y = store.span(PointColumn::Amplitude);
    const qtshared::PlotMapping mapping{x.low, kPlot.left(),   kPlot.width() / (x.high - x.low),
                                        y.low, kPlot.bottom(), -kPlot.height() / (y.high - y.low)};
    std::size_t characters = 0;  // keeps the text from being optimised away
    const std::vector<double> micros = Time(Positions(kPlot), [&](QPointF p) {
        const qsizetype row = qtshared::NearestRow(store, PointColumn::Amplitude, mapping, p);
        // The readout's text, as a chart of gigahertz writes it.
        characters +=
            (qtshared::QuantityText(qtshared::FrequencyQuantity(), 9, store.frequency(row)) + QStringLiteral(", ") +
             qtshared::QuantityText({QStringLiteral("α"), QStringLiteral("Нп/м")}, 0,
                                    store.value(PointColumn::Amplitude, row)))
                .size();
    });
    char label[64];
    std::snprintf(label, sizeof label, "search + text, %lld points, %d run%s", static_cast<long long>(store.size()),
                  runs, runs > 1 ? "s" : "");
    Report(label, micros);
    if (characters == 0) std::puts("(no text)");
}

void WholeHover(long count) {
    qtshared::PointStore store;
    Fill(store, count, 1);
    QChartView view;
    view.resize(720, 480);
    auto* series = new QLineSeries;
    view.chart()->addSeries(series);
    QCategoryAxis *x = qtshared::NewValueAxis(), *y = qtshared::NewValueAxis();
    view.chart()->addAxis(x, Qt::AlignBottom);
    view.chart()->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    (new qtshared::StoreChart(series, PointColumn::Amplitude))->setStore(&store);
    qtshared::ChartReadout* readout = qtshared::ChartReadout::attach(view);
    view.show();
    QApplication::processEvents();
    const QRectF plot = view.mapFromScene(view.chart()->mapToScene(view.chart()->plotArea())).boundingRect();
    long shown = 0;
    const std::vector<double> micros = Time(Positions(plot.adjusted(2, 2, -2, -2)), [&](QPointF p) {
        readout->showAt(p.toPoint());
        shown += readout->isShown();
    });
    char label[64];
    std::snprintf(label, sizeof label, "whole hover (showAt), %lld points", static_cast<long long>(store.size()));
    Report(label, micros);
    if (shown != kPositions) std::printf("  (shown at %ld of %d positions)\n", shown, kPositions);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    SearchAlone(count, 1);
    SearchAlone(count, 2);
    WholeHover(count);
    return 0;
}
