/*
 * Builds the results window from its design, sets the group box font and background colour, places
 * the window, and stops its closing from quitting the application.
 */
#include "zorbaks/form6.h"

#include "qtshared/app/calc_application.h"
#include "ui_form6.h"

namespace zorbaks {

TForm6::TForm6() : ui(std::make_unique<Ui::Form6>()) {
    ui->setupUi(this);
    ui->GroupBox1->setFont(qtshared::ClassicFont(17));
    // The classic desktop colour behind the group box.
    QPalette palette = ui->GroupBox1->palette();
    palette.setColor(QPalette::Window, QColor(0x3A, 0x6E, 0xA5));
    ui->GroupBox1->setPalette(palette);
    move(192, 107);
    setAttribute(Qt::WA_QuitOnClose, false);
}

TForm6::~TForm6() = default;

}  // namespace zorbaks
