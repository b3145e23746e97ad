#include "zorbaks/chart_windows.h"

#include "zorbaks/chart_look.h"
#include "ui_form2.h"
#include "ui_form3.h"
#include "ui_form4.h"
#include "ui_form5.h"

namespace zorbaks {

using qtshared::PointColumn;

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);
}  // namespace

TForm2::TForm2() : ui(std::make_unique<Ui::Form2>()) {
    ui->setupUi(this);
    setUpContents(ui->Chart1, ui->Memo1, {QStringLiteral("АЧХ"), kNavy, false, true}, PointColumn::Amplitude,
                  QPoint(28, 168));
}
TForm2::~TForm2() = default;

TForm3::TForm3() : ui(std::make_unique<Ui::Form3>()) {
    ui->setupUi(this);
    setUpContents(ui->Chart1, ui->Memo1, {QStringLiteral("ФЧХ"), kRed, true, false}, PointColumn::Phase,
                  QPoint(-34, -5));
}
TForm3::~TForm3() = default;

TForm4::TForm4() : ui(std::make_unique<Ui::Form4>()) {
    ui->setupUi(this);
    setUpContents(ui->Chart1, ui->Memo1, {QStringLiteral("АЧХ"), kRed, true, false}, PointColumn::Amplitude,
                  QPoint(41, 135));
}
TForm4::~TForm4() = default;

TForm5::TForm5() : ui(std::make_unique<Ui::Form5>()) {
    ui->setupUi(this);
    setUpContents(ui->Chart1, ui->Memo1, {QStringLiteral("ФЧХ"), kTeal, true, false}, PointColumn::Phase,
                  QPoint(97, 90));
}
TForm5::~TForm5() = default;

}  // namespace zorbaks
