#pragma once
// The four chart windows: amplitude and phase of the coaxial line (Form2,
// Form3) and of the rectangular waveguide (Form4, Form5). Each is its design
// built by ChartWindow::build with the row of differences it takes.
#include "zorbaks/chart_window.h"

namespace zorbaks {

class TForm2 final : public ChartWindow {
    Q_OBJECT
public:
    TForm2();
};

class TForm3 final : public ChartWindow {
    Q_OBJECT
public:
    TForm3();
};

class TForm4 final : public ChartWindow {
    Q_OBJECT
public:
    TForm4();
};

class TForm5 final : public ChartWindow {
    Q_OBJECT
public:
    TForm5();
};

}  // namespace zorbaks
