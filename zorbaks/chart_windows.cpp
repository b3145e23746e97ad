#include "zorbaks/chart_windows.h"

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

// What sets the four windows apart besides their designs, one row each: the
// chart's title, its colour, mouse zoom and blue bevel; the column drawn; where
// the window opens.
const ChartWindowSetup kForm2{{QStringLiteral("АЧХ"), kNavy, false, true}, PointColumn::Amplitude, {28, 168}};
const ChartWindowSetup kForm3{{QStringLiteral("ФЧХ"), kRed, true, false}, PointColumn::Phase, {-34, -5}};
const ChartWindowSetup kForm4{{QStringLiteral("АЧХ"), kRed, true, false}, PointColumn::Amplitude, {41, 135}};
const ChartWindowSetup kForm5{{QStringLiteral("ФЧХ"), kTeal, true, false}, PointColumn::Phase, {97, 90}};

}  // namespace

TForm2::TForm2() { build<Ui::Form2>(kForm2); }
TForm3::TForm3() { build<Ui::Form3>(kForm3); }
TForm4::TForm4() { build<Ui::Form4>(kForm4); }
TForm5::TForm5() { build<Ui::Form5>(kForm5); }

}  // namespace zorbaks
