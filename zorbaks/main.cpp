// zorbaks: the coaxial line and the rectangular waveguide side by side.
#include "calc_application.h"
#include "zorbaks_windows.h"

int main(int argc, char** argv) {
    qtshared::CalcApplication app(argc, argv);
    const ZorbaksWindows windows = OpenZorbaksWindows();
    return app.exec();
}
