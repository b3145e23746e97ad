#pragma once
// The four chart windows: amplitude and phase of the coaxial line (Form2,
// Form3) and of the rectangular waveguide (Form4, Form5).
#include <memory>

#include "zorbaks/chart_window.h"

namespace Ui {
class Form2;
class Form3;
class Form4;
class Form5;
}  // namespace Ui

namespace zorbaks {

class TForm2 final : public ChartWindow {
    Q_OBJECT
public:
    TForm2();
    ~TForm2() override;

private:
    std::unique_ptr<Ui::Form2> ui;
};

class TForm3 final : public ChartWindow {
    Q_OBJECT
public:
    TForm3();
    ~TForm3() override;

private:
    std::unique_ptr<Ui::Form3> ui;
};

class TForm4 final : public ChartWindow {
    Q_OBJECT
public:
    TForm4();
    ~TForm4() override;

private:
    std::unique_ptr<Ui::Form4> ui;
};

class TForm5 final : public ChartWindow {
    Q_OBJECT
public:
    TForm5();
    ~TForm5() override;

private:
    std::unique_ptr<Ui::Form5> ui;
};

}  // namespace zorbaks
