/*
 * Builds the main window and runs its two columns. The constructor sets fonts, memos, button
 * handlers, reading hints and one ColumnForecast per column, all reading fields through the
 * ColumnFields tables. A run button holds both forecasts, feeds its column's calculation into a
 * StoreReceiver bound to that column's PointStore and summary labels, and releases the forecasts
 * when the handler leaves. The chart pointers start null, so attachChartWindows must run before
 * the show and reset buttons are used.
 */
#include "zorbaks/form1.h"

#include "qtshared/app/calc_application.h"
#include "zorbaks/chart_windows.h"
#include "qtshared/hints/field_reading_hint.h"
#include "qtshared/hints/field_reading_notes.h"
#include "qtshared/hints/paused_check.h"
#include "qtshared/app/field_text.h"
#include "qtshared/app/handler_connection.h"
#include "zorbaks/label_caption.h"
#include "qtshared/memos/memo_box.h"
#include "qtshared/store/store_receiver.h"
#include "ui_form1.h"

namespace zorbaks {

using qtshared::FieldText;

TForm1::TForm1() : ui(std::make_unique<Ui::Form1>()) {
    ui->setupUi(this);
    for (QLabel* heading : {ui->Label1, ui->Label2}) heading->setFont(qtshared::ClassicFont(15));
    for (QLabel* caption :
         {ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9, ui->Label10})
        caption->setFont(qtshared::ClassicFont(12));
    FitLabelsToText(this);
    ui->Memo1->setLines({QString()});
    ui->Memo2->setLines({QString()});
    // Each frequency memo follows the Frequency column of its own store, so every run's
    // frequencies are listed there.
    ui->Memo1->followColumn(&coaxialPoints_, qtshared::PointColumn::Frequency);
    ui->Memo2->followColumn(&rectangularPoints_, qtshared::PointColumn::Frequency);
    move(192, 31);

    qtshared::ConnectHandler(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    qtshared::ConnectHandler(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    qtshared::ConnectHandler(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    qtshared::ConnectHandler(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    qtshared::ConnectHandler(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    qtshared::ConnectHandler(ui->Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    qtshared::ConnectHandler(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);

    // A field whose text the calculation will not take as typed says what it will take.
    for (QLineEdit* edit :
         {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5, ui->Edit6, ui->Edit7, ui->Edit8, ui->Edit9, ui->Edit10,
          ui->Edit11, ui->Edit12, ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16, ui->Edit17})
        qtshared::FieldReadingHint::attach(edit, qtshared::LenientReadingNote);

    // Each column says, under its buttons, how its run will end.
    coaxialForecast_ = new ColumnForecast(
        calculations::DryRunCoaxial, [this] { return columnFields(kCoaxialFields); }, columnEdits(kCoaxialFields),
        ColumnForecast::MakeLine(this, QStringLiteral("CoaxialForecast"), 8, 272), forecastNotes_, this);
    // This forecast is created after the coaxial one, so in the shared point-count hint its note
    // follows the coaxial note.
    rectangularForecast_ = new ColumnForecast(
        calculations::DryRunRectangular, [this] { return columnFields(kRectangularFields); },
        columnEdits(kRectangularFields),
        ColumnForecast::MakeLine(this, QStringLiteral("RectangularForecast"), 631, 930), forecastNotes_, this);
}

// A run has the processor to itself: the forecasts that are still counting
// stop, and count again once it has ended.
class TForm1::ForecastsHeld {
public:
    // Both forecasts must already exist, so a hold is only valid after the constructor has
    // finished.
    explicit ForecastsHeld(const TForm1& form) : form_(form) {
        for (ColumnForecast* forecast : {form_.coaxialForecast_, form_.rectangularForecast_})
            forecast->check()->holdForRun();
    }
    // This also runs while a calculation error unwinds the handler, so a failed run still releases
    // both checks.
    ~ForecastsHeld() {
        for (ColumnForecast* forecast : {form_.coaxialForecast_, form_.rectangularForecast_})
            forecast->check()->releaseAfterRun(false);
    }
    ForecastsHeld(const ForecastsHeld&) = delete;
    ForecastsHeld& operator=(const ForecastsHeld&) = delete;

private:
    const TForm1& form_;
};

// Defined here, where Ui::Form1 is complete, because the unique_ptr needs the full type to delete
// it.
TForm1::~TForm1() = default;

// Form2 and Form3 draw the coaxial store, and Form4 and Form5 the rectangular one.
void TForm1::attachChartWindows(TForm2* form2, TForm3* form3, TForm4* form4, TForm5* form5) {
    coaxialAmplitude_ = form2;
    coaxialPhase_ = form3;
    rectangularAmplitude_ = form4;
    rectangularPhase_ = form5;
    coaxialAmplitude_->showPoints(&coaxialPoints_);
    coaxialPhase_->showPoints(&coaxialPoints_);
    rectangularAmplitude_->showPoints(&rectangularPoints_);
    rectangularPhase_->showPoints(&rectangularPoints_);
}

// Each entry's objectName is looked up and its text stored through the member pointer, so the
// texts are read fresh on every call.
calculations::LineFields TForm1::columnFields(const ColumnFields& edits) const {
    calculations::LineFields fields;
    for (const ColumnField& edit : edits)
        fields.*edit.field = FieldText(findChild<QLineEdit*>(QString::fromLatin1(edit.edit)));
    return fields;
}

ColumnForecast::Edits TForm1::columnEdits(const ColumnFields& edits) const {
    ColumnForecast::Edits lines{};
    // Slots follow the table's order, which is LineField order; a name that is not found leaves a
    // null slot.
    for (std::size_t k = 0; k < edits.size(); ++k) lines[k] = findChild<QLineEdit*>(QString::fromLatin1(edits[k].edit));
    return lines;
}

// Indexed by common::Summary.
QList<QLabel*> TForm1::coaxialSummaryLabels() const {
    // The order matches Summary, so Label15 gets fmax, Label17 fmin, and Label24 and Label25 the
    // phases at fmax and fmin.
    return {ui->Label15, ui->Label17, ui->Label20, ui->Label21, ui->Label24, ui->Label25};
}

QList<QLabel*> TForm1::rectangularSummaryLabels() const {
    return {ui->Label32, ui->Label33, ui->Label34, ui->Label35, ui->Label36, ui->Label37};
}

// The labels are set as each summary value arrives; the memos and charts show
// the points when the run ends, also when the calculation fails part-way.
void TForm1::Button1Click() {
    // Declared before outputs, so it is destroyed after it, and the forecasts resume only once the
    // receiver has finished.
    const ForecastsHeld held(*this);
    qtshared::StoreReceiver outputs(coaxialPoints_, coaxialSummaryLabels());
    // The field texts are read at the moment of the click.
    outputs.run([&] { calculations::RunCoaxial(columnFields(kCoaxialFields), outputs); });
}

void TForm1::Button3Click() {
    const ForecastsHeld held(*this);
    qtshared::StoreReceiver outputs(rectangularPoints_, rectangularSummaryLabels());
    outputs.run([&] { calculations::RunRectangular(columnFields(kRectangularFields), outputs); });
}

// These four handlers dereference the windows set by attachChartWindows.
void TForm1::Button2Click() { coaxialAmplitude_->showInFront(); }
void TForm1::Button5Click() { coaxialPhase_->showInFront(); }
void TForm1::Button4Click() { rectangularAmplitude_->showInFront(); }
void TForm1::Button7Click() { rectangularPhase_->showInFront(); }

// Emptying the stores empties the charts and gives the memory back; the memos
// then lose every line, the initial empty one too.
void TForm1::Button6Click() {
    coaxialPoints_.clear();
    rectangularPoints_.clear();
    // The chart windows' memos are cleared directly, since emptying a store does not touch them.
    for (ChartWindow* chart : {coaxialPhase_, coaxialAmplitude_, rectangularAmplitude_, rectangularPhase_})
        chart->memo()->clearLines();
    ui->Memo1->clearLines();
    ui->Memo2->clearLines();
}

}  // namespace zorbaks
