/*
 * Predicts how the next circular sweep will end while the fields are being typed, and shows it in
 * two labels on the input tab and in the fields' reading hints. Each edit, metal change or locale
 * change restarts a PausedCheck, whose check dry-runs the calculation on copies of the field texts
 * and the circular state. A finished outcome comes back as a closure that hands it to show.
 * holdForRun and releaseAfterRun bracket a real run: the check pauses, and afterwards the metal
 * note is rebuilt with the conductivity the run left.
 */
#include "mirtal/run_forecast.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include "qtshared/app/format_general_qstring.h"
#include "qtshared/hints/field_reading_hint.h"
#include "qtshared/hints/forecast_label.h"
#include "qtshared/hints/forecast_text.h"
#include "qtshared/hints/paused_check.h"

namespace mirtal {
namespace {

using calculations::CircularField;

// LambdaMin leaves the switch and returns after it, so every path, even a value outside the enum,
// returns a symbol.
QString Symbol(CircularField field) {
    switch (field) {
        case CircularField::Length:
            return QStringLiteral("L");
        case CircularField::Amplitude:
            return QStringLiteral("E");
        case CircularField::Radius:
            return QStringLiteral("a (мм)");
        case CircularField::Metal:
            return QStringLiteral("σ");
        case CircularField::LambdaMax:
            return QStringLiteral("λmax");
        case CircularField::LambdaMin:
            break;
    }
    return QStringLiteral("λmin");
}

QString Where(const calculations::CircularDryRun& outcome) {
    // Only a failure during the sweep itself has a point position to name; earlier stages give an
    // empty place.
    if (outcome.stage != calculations::Stage::Sweep) return {};
    return qtshared::SweepPointPlace(outcome.points);
}

}  // namespace

RunForecast::RunForecast(std::function<calculations::CircularFields()> fields, const calculations::CircularState& state,
                         const Controls& controls, QObject* parent)
    : QObject(parent), fields_(std::move(fields)), state_(state), controls_(controls) {
    // In the free space of the tab: under the wavelength fields (bottom 301),
    // and to the right of the metal box, above "Рабочий диапазон" (top 240).
    line_ = qtshared::NewForecastLabel(controls_.page, QStringLiteral("RunForecast"), QRect(168, 305, 330, 28));
    // The metal label is coloured as a failing forecast whatever it says, since it only gets text
    // when no metal is selected.
    metalLine_ = qtshared::NewForecastLabel(controls_.page, QStringLiteral("MetalForecast"), QRect(288, 190, 210, 44));
    qtshared::ShowForecastColour(metalLine_, true);
    // The metal box's edit has no reading of its own to tell.
    qtshared::FieldReadingHint::attach(controls_.edits[static_cast<int>(CircularField::Metal)],
                                       [](const QString&) { return QString(); });

    check_ = new qtshared::PausedCheck(
        [this]() -> qtshared::PausedCheck::Check {
            // Texts and state are copied when the check is made, so the dry run reads neither the
            // widgets nor the window's state while it runs.
            return [this, texts = fields_(), state = state_](std::stop_token stop) -> qtshared::PausedCheck::Answer {
                const calculations::CircularDryRun outcome = calculations::DryRunCircular(texts, state, stop);
                // A stopped dry run returns an empty answer, so nothing is shown for it.
                if (outcome.abandoned) return {};
                return [this, outcome] { show(outcome); };
            };
        },
        this);
    connect(check_, &qtshared::PausedCheck::slow, line_, [this] { line_->setText(qtshared::CountingLine()); });
    for (QLineEdit* edit : controls_.edits)
        if (edit) connect(edit, &QLineEdit::textChanged, check_, &qtshared::PausedCheck::fieldChanged);
    // Typing over the combo's text changes the index the calculation sees to −1 without changing
    // currentIndex, so the metal note is rebuilt on text changes as well.
    connect(controls_.metal, &QComboBox::currentTextChanged, this, [this] {
        showMetal();
        check_->fieldChanged();
    });
    // The first edit's filter is where a locale change is noticed and the check run again.
    controls_.edits[0]->installEventFilter(this);
    connect(controls_.metal, &QComboBox::currentIndexChanged, check_, &qtshared::PausedCheck::fieldChanged);
    showMetal();
    // Runs at construction so the forecast label is filled before anything is typed.
    check_->checkNow();
}

bool RunForecast::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LocaleChange) check_->fieldChanged();
    return QObject::eventFilter(watched, event);
}

void RunForecast::holdForRun(int metalIndex) {
    conductivityBeforeRun_ = state_.conductivity.value();
    metalIndexOfRun_ = metalIndex;
    check_->holdForRun();
}

void RunForecast::releaseAfterRun() {
    // Conductivities of the list differ, so a change names the metal taken.
    if (state_.conductivity.value() != conductivityBeforeRun_ && metalIndexOfRun_ >= 0)
        carriedMetal_ = controls_.metal->itemText(metalIndexOfRun_);
    showMetal();
    check_->releaseAfterRun(true);
}

QString RunForecast::metalNote() const {
    // Only a run that sees no metal needs this note; with a metal selected the label stays empty.
    if (fields_().metalIndex >= 0) return {};
    const QString text = controls_.metal->currentText();
    const QString which =
        text.isEmpty() ? QStringLiteral("Металл не выбран") : QStringLiteral("«%1» нет в списке металлов").arg(text);
    const double sigma = state_.conductivity.value();
    // σ = 0 means no earlier run has set a conductivity.
    if (sigma == 0) return which + QStringLiteral(", а проводимость еще не задана (σ = 0): расчет закончится ошибкой.");
    QString carried = QStringLiteral("σ = ") + qtshared::FormatGeneralQString(sigma) + QStringLiteral(" См/м");
    if (!carriedMetal_.isEmpty()) carried += QStringLiteral(" (%1)").arg(carriedMetal_.trimmed());
    return which + QStringLiteral(": расчет возьмет проводимость прошлого расчета, ") + carried + QLatin1Char('.');
}

void RunForecast::showMetal() {
    metalLine_->setText(metalNote());
    setMetalNotes();
}

void RunForecast::setMetalNotes() {
    QStringList notes;
    if (const QString metal = metalNote(); !metal.isEmpty()) notes << metal;
    // The failure note is added to the metal hint only when the metal fed the failing step.
    if (metalFed_) notes << failureNote_;
    QLineEdit* edit = controls_.edits[static_cast<int>(CircularField::Metal)];
    if (qtshared::FieldReadingHint* hint = qtshared::FieldReadingHint::of(edit))
        hint->setExtraNote(notes.join(QLatin1Char('\n')));
}

void RunForecast::show(const calculations::CircularDryRun& outcome) {
    const qtshared::Forecast forecast{
        .points = outcome.points, .error = outcome.error, .tooManyPoints = outcome.tooManyPoints};
    line_->setText(qtshared::ForecastLine(forecast));
    qtshared::ShowForecastColour(line_, outcome.fails());

    // A field that does not read says so itself (its reading hint).
    failureNote_.clear();
    // A failure with no step that is not a point-limit failure is a field that did not read; its
    // own hint tells it, so no failure note is made.
    const bool reading = outcome.fails() && !outcome.tooManyPoints && outcome.step.empty();
    if (outcome.fails() && !reading) {
        QStringList values;
        for (const auto& feed : outcome.feeds)
            if (feed.read) values << qtshared::FieldValue(Symbol(feed.field), feed.value);
        failureNote_ = qtshared::FailureNote(values, QString::fromStdString(outcome.step), Where(outcome), forecast);
    }
    // The edits are listed in CircularField order (L, E, a, metal, λmax, λmin), so the index k
    // names its field.
    for (std::size_t k = 0; k < controls_.edits.size(); ++k) {
        const auto field = static_cast<CircularField>(k);
        const bool fed = !failureNote_.isEmpty() && outcome.isFed(field);
        // The metal hint is rebuilt together with the metal note rather than overwritten by the
        // failure note alone.
        if (field == CircularField::Metal) {
            metalFed_ = fed;
            setMetalNotes();
        } else if (qtshared::FieldReadingHint* hint = qtshared::FieldReadingHint::of(controls_.edits[k])) {
            hint->setExtraNote(fed ? failureNote_ : QString());
        }
    }
}

}  // namespace mirtal
