/*
 * Runs each column's calculation dry while its fields are edited and shows how it would end.
 * ColumnForecast gives a PausedCheck a factory that copies the field texts into a job. The job
 * runs the dry run under a stop token and hands back a closure that calls show. show sets the
 * label's text and colour and, when a step fails, puts a note on every field that fed that step.
 * SharedFieldNotes merges the two columns' notes into one field hint, because the point count edit
 * belongs to both columns.
 */
#include "zorbaks/column_forecast.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "qtshared/hints/field_reading_hint.h"
#include "qtshared/hints/forecast_label.h"
#include "qtshared/hints/forecast_text.h"
#include "qtshared/hints/paused_check.h"

namespace zorbaks {
namespace {

using calculations::LineField;

// The symbols of the fields, as the steps' formulas write them.
QString Symbol(LineField field) {
    // Pulse breaks out to the final return, so τ is also what any value outside the listed cases
    // yields.
    switch (field) {
        case LineField::Points:
            return QStringLiteral("N");
        case LineField::Amplitude:
            return QStringLiteral("E");
        case LineField::Length:
            return QStringLiteral("L");
        case LineField::A:
            return QStringLiteral("a");
        case LineField::B:
            return QStringLiteral("b");
        case LineField::LambdaMin:
            return QStringLiteral("λmin");
        case LineField::LambdaMax:
            return QStringLiteral("λmax");
        case LineField::Conductivity:
            return QStringLiteral("σ");
        case LineField::Pulse:
            break;
    }
    return QStringLiteral("τ");
}

// A failure during setup names no place; a sweep failure names the point reached, from the
// outcome's point count.
QString Where(const calculations::LineDryRun& outcome) {
    switch (outcome.stage) {
        case calculations::Stage::Setup:
            break;
        case calculations::Stage::AtFmin:
            return QStringLiteral("на fmin");
        case calculations::Stage::AtFmax:
            return QStringLiteral("на fmax");
        case calculations::Stage::Sweep:
            return qtshared::SweepPointPlace(outcome.points);
    }
    return {};
}

// Only the count, error and bound flag go into the forecast; stage, step and feeds are used by
// show and Where.
qtshared::Forecast ForecastOf(const calculations::LineDryRun& outcome) {
    return {.points = outcome.points, .error = outcome.error, .tooManyPoints = outcome.tooManyPoints};
}

}  // namespace

// Keeps this column's note for the edit, then rebuilds the hint from every registered column in
// registration order, skipping empty and repeated texts. For example, "X" and "X" give "X", while
// "X" and "Y" give "X\nY". An empty note clears only this column's part.
void SharedFieldNotes::set(const void* column, QLineEdit* edit, const QString& note) {
    QHash<const void*, QString>& notes = notes_[edit];
    notes[column] = note;
    QStringList joined;
    for (const void* each : columns_)
        if (const QString text = notes.value(each); !text.isEmpty() && !joined.contains(text)) joined << text;
    if (qtshared::FieldReadingHint* hint = qtshared::FieldReadingHint::of(edit))
        hint->setExtraNote(joined.join(QLatin1Char('\n')));
}

// The label starts at x = left and is right − left wide. For example, 8 and 272 give 264 pixels at
// y 323, and its 28-pixel height ends at 351.
QLabel* ColumnForecast::MakeLine(QWidget* window, const QString& name, int left, int right) {
    // Between the buttons (bottom 320) and the first summary row (top 352).
    return qtshared::NewForecastLabel(window, name, QRect(left, 323, right - left, 28));
}

ColumnForecast::ColumnForecast(DryRun dryRun, std::function<calculations::LineFields()> fields, const Edits& edits,
                               QLabel* line, SharedFieldNotes& notes, QObject* parent)
    : QObject(parent), edits_(edits), line_(line), notes_(notes) {
    // Registration order fixes where this column's notes sit in a shared field's hint.
    notes_.addColumn(this);
    // The outer lambda reads the texts when it is called, so the job it returns works on that copy
    // and never on the line edits.
    check_ = new qtshared::PausedCheck(
        [this, dryRun, fields = std::move(fields)]() -> qtshared::PausedCheck::Check {
            return [this, dryRun, texts = fields()](std::stop_token stop) -> qtshared::PausedCheck::Answer {
                // A stopped run answers with nothing, so an outdated check never reaches the
                // label.
                const calculations::LineDryRun outcome = dryRun(texts, stop, common::kDefaultMaxSweepPoints);
                if (outcome.abandoned) return {};
                return [this, outcome] { show(outcome); };
            };
        },
        this);
    // While the check is slow, the label shows the counting line until show replaces it.
    connect(check_, &qtshared::PausedCheck::slow, line_, [this] { line_->setText(qtshared::CountingLine()); });
    // Any edit's change restarts the paused check.
    for (QLineEdit* edit : edits_) connect(edit, &QLineEdit::textChanged, check_, &qtshared::PausedCheck::fieldChanged);
    // Locale changes are watched on one edit only, index 1 (the amplitude field); index 0 is the
    // point count that both columns share.
    edits_[1]->installEventFilter(this);
    // The first check runs at once, so the label has an outcome before any typing.
    check_->checkNow();
}

bool ColumnForecast::eventFilter(QObject* watched, QEvent* event) {
    // The event is never swallowed; it is passed on after the check is restarted.
    if (event->type() == QEvent::LocaleChange) check_->fieldChanged();
    return QObject::eventFilter(watched, event);
}

void ColumnForecast::show(const calculations::LineDryRun& outcome) {
    const qtshared::Forecast forecast = ForecastOf(outcome);
    line_->setText(qtshared::ForecastLine(forecast));
    qtshared::ShowForecastColour(line_, outcome.fails());

    // A field that does not read says so itself (its reading hint).
    QString note;
    // A failure with no step name that is not over the bound is a field that does not read; its
    // own hint covers it, so no note is built.
    const bool reading = outcome.fails() && !outcome.tooManyPoints && outcome.step.empty();
    if (outcome.fails() && !reading) {
        QStringList values;
        // Only fields the run actually read are listed, with their formula symbols.
        for (const auto& feed : outcome.feeds)
            if (feed.read) values << qtshared::FieldValue(Symbol(feed.field), feed.value);
        note = qtshared::FailureNote(values, QString::fromStdString(outcome.step), Where(outcome), forecast);
    }
    // Every edit is set, with an empty note where the field is unfed, so notes from an earlier
    // outcome are cleared. The cast relies on edits_ being in LineField order.
    for (std::size_t k = 0; k < edits_.size(); ++k) {
        const bool fed = !note.isEmpty() && outcome.isFed(static_cast<LineField>(k));
        notes_.set(this, edits_[k], fed ? note : QString());
    }
}

}  // namespace zorbaks
