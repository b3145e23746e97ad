// The circular-waveguide calculator: one window, no arguments, no files.
#include "qtshared/app/calc_application.h"
#include "mirtal/form1.h"

int main(int argc, char** argv) {
    qtshared::CalcApplication app(argc, argv);
    // Never deleted: closing the window ends the program, which saves nothing,
    // and the end of the process frees the memory at once, where deleting a
    // million memo lines and chart points one by one takes over a second.
    auto* form = new mirtal::TForm1;
    form->show();
    return app.exec();
}
