#include "zorbaks_windows.h"

ZorbaksWindows OpenZorbaksWindows() {
    ZorbaksWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    windows.form2 = std::make_unique<TForm2>();
    windows.form3 = std::make_unique<TForm3>();
    windows.form4 = std::make_unique<TForm4>();
    windows.form5 = std::make_unique<TForm5>();
    windows.form6 = std::make_unique<TForm6>();
    windows.form1->attachChartWindows(windows.form2.get(), windows.form3.get(), windows.form4.get(),
                                      windows.form5.get());
    windows.form1->show();
    return windows;
}
