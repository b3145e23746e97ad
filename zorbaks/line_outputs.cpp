/*
 * Routes a calculation's results. Each summary value goes straight into the label at its Summary
 * index. Each sweep point becomes two chart points and three memo lines, passed through the batch.
 */
#include "line_outputs.h"

#include <QLabel>

#include "label_caption.h"
#include "number_string.h"
#include "output_batch.h"

void LineOutputs::takeSummary(num::Summary which, double value) {
    SetCaption(targets_.summaries[static_cast<std::size_t>(which)], qtshared::NumberText(value));
}

void LineOutputs::takePoint(const num::SweepPoint& point) {
    batch_.point(targets_.amplitudeSeries, point.frequency, point.amplitude);
    batch_.point(targets_.phaseSeries, point.frequency, point.phase);
    batch_.line(targets_.frequencyMemo, qtshared::NumberText(point.frequency));
    batch_.line(targets_.amplitudeMemo, qtshared::NumberText(point.amplitude));
    batch_.line(targets_.phaseMemo, qtshared::NumberText(point.phase));
}
