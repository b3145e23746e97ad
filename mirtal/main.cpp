// The circular-waveguide calculator: one window, no arguments, no files.
#include "calc_application.h"
#include "form1.h"

int main(int argc, char** argv) {
    qtshared::CalcApplication app(argc, argv);
    Form1 form;
    form.show();
    return app.exec();
}
