// zorbaks: the coaxial line and the rectangular waveguide side by side.
#include "qtshared/app/calc_application.h"
#include "zorbaks/zorbaks_windows.h"

int main(int argc, char** argv) {
    qtshared::CalcApplication app(argc, argv);
    // Never deleted: closing the main window ends the program, which saves
    // nothing, and the end of the process frees the memory at once, where
    // deleting a million memo lines and chart points one by one takes over a
    // second.
    new zorbaks::ZorbaksWindows(zorbaks::OpenZorbaksWindows());
    return app.exec();
}
