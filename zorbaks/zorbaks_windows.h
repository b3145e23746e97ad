#pragma once
// The six windows of the program, which live as long as it runs.
#include <memory>

#include "zorbaks/chart_windows.h"
#include "zorbaks/form1.h"
#include "zorbaks/form6.h"

namespace zorbaks {

struct ZorbaksWindows {
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm5> form5;
    std::unique_ptr<TForm6> form6;
};

// Creates the main window, then Form2 to Form6 hidden, and shows the main
// window alone. Needs a running QApplication.
ZorbaksWindows OpenZorbaksWindows();

}  // namespace zorbaks
