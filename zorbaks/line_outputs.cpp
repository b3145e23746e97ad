#include "line_outputs.h"

#include <QLabel>

#include "label_caption.h"
#include "number_text.h"
#include "output_batch.h"

QString NumberText(double value) {
    char text[num::kFormatGeneralMax];
    const std::size_t length = num::FormatGeneral(num::Ext(static_cast<long double>(value)), text);
    return QString::fromLatin1(text, static_cast<qsizetype>(length));
}

void LineOutputs::takeSummary(zorbaks::Summary which, double value) {
    SetCaption(targets_.summaries[static_cast<std::size_t>(which)], NumberText(value));
}

void LineOutputs::takePoint(const num::SweepPoint& point) {
    batch_.point(targets_.amplitudeSeries, point.frequency, point.amplitude);
    batch_.point(targets_.phaseSeries, point.frequency, point.phase);
    batch_.line(targets_.frequencyMemo, NumberText(point.frequency));
    batch_.line(targets_.amplitudeMemo, NumberText(point.amplitude));
    batch_.line(targets_.phaseMemo, NumberText(point.phase));
}
