#include "form1.h"

#include "calc_application.h"
#include "chart_windows.h"
#include "label_caption.h"
#include "memo_box.h"
#include "store_receiver.h"
#include "ui_form1.h"

namespace {

std::string FieldText(const QLineEdit* edit) { return edit->text().toStdString(); }

// Hands a column's outputs to the window receiver: summary values to their
// labels at once, points to the column's store.
class ColumnReceiver final : public zorbaks::LineReceiver {
public:
    explicit ColumnReceiver(qtshared::StoreReceiver& outputs) : outputs_(outputs) {}
    void takeSummary(zorbaks::Summary which, double value) override {
        outputs_.takeSummary(static_cast<std::size_t>(which), value);
    }
    void takePoint(const num::SweepPoint& point) override { outputs_.takePoint(point); }

private:
    qtshared::StoreReceiver& outputs_;
};

}  // namespace

TForm1::TForm1() : ui(std::make_unique<Ui::Form1>()) {
    ui->setupUi(this);
    for (QLabel* heading : {ui->Label1, ui->Label2}) heading->setFont(qtshared::ClassicFont(15));
    for (QLabel* caption : {ui->Label3, ui->Label4, ui->Label5, ui->Label6, ui->Label7, ui->Label8, ui->Label9,
                            ui->Label10})
        caption->setFont(qtshared::ClassicFont(12));
    FitLabelsToText(this);
    ui->Memo1->setLines({QString()});
    ui->Memo2->setLines({QString()});
    ui->Memo1->followColumn(&coaxialPoints_, qtshared::PointColumn::Frequency);
    ui->Memo2->followColumn(&rectangularPoints_, qtshared::PointColumn::Frequency);
    move(192, 31);

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
}

TForm1::~TForm1() = default;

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

zorbaks::LineFields TForm1::coaxialFields() const {
    return {FieldText(ui->Edit17), FieldText(ui->Edit1), FieldText(ui->Edit2),
            FieldText(ui->Edit3),  FieldText(ui->Edit4), FieldText(ui->Edit5),
            FieldText(ui->Edit6),  FieldText(ui->Edit13), FieldText(ui->Edit15)};
}

zorbaks::LineFields TForm1::rectangularFields() const {
    return {FieldText(ui->Edit17), FieldText(ui->Edit7),  FieldText(ui->Edit8),
            FieldText(ui->Edit9),  FieldText(ui->Edit10), FieldText(ui->Edit11),
            FieldText(ui->Edit12), FieldText(ui->Edit14), FieldText(ui->Edit16)};
}

// Indexed by zorbaks::Summary.
QList<QLabel*> TForm1::coaxialSummaryLabels() const {
    return {ui->Label15, ui->Label17, ui->Label20, ui->Label21, ui->Label24, ui->Label25};
}

QList<QLabel*> TForm1::rectangularSummaryLabels() const {
    return {ui->Label32, ui->Label33, ui->Label34, ui->Label35, ui->Label36, ui->Label37};
}

// The labels are set as each summary value arrives; the memos and charts show
// the points when the run ends, also when the calculation fails part-way.
void TForm1::Button1Click() {
    qtshared::StoreReceiver outputs(coaxialPoints_, coaxialSummaryLabels());
    ColumnReceiver receiver(outputs);
    outputs.run([&] { zorbaks::RunCoaxial(coaxialFields(), receiver); });
}

void TForm1::Button3Click() {
    qtshared::StoreReceiver outputs(rectangularPoints_, rectangularSummaryLabels());
    ColumnReceiver receiver(outputs);
    outputs.run([&] { zorbaks::RunRectangular(rectangularFields(), receiver); });
}

void TForm1::Button2Click() { coaxialAmplitude_->showInFront(); }
void TForm1::Button5Click() { coaxialPhase_->showInFront(); }
void TForm1::Button4Click() { rectangularAmplitude_->showInFront(); }
void TForm1::Button7Click() { rectangularPhase_->showInFront(); }

// Emptying the stores empties the charts and gives the memory back; the memos
// then lose every line, the initial empty one too.
void TForm1::Button6Click() {
    coaxialPoints_.clear();
    rectangularPoints_.clear();
    for (ChartWindow* chart : {coaxialPhase_, coaxialAmplitude_, rectangularAmplitude_, rectangularPhase_})
        chart->memo()->clearLines();
    ui->Memo1->clearLines();
    ui->Memo2->clearLines();
}
