#pragma once
// The one window of the circular-waveguide calculator: inputs, two charts and
// a table of values on three tabs.
#include <QMainWindow>
#include <memory>

#include "calculations/circular_sweep.h"
#include "qtshared/store/point_store.h"

class QMenu;

namespace qtshared {
class StoreChart;
}

namespace Ui {
class Form1;
}

namespace mirtal {

class RunForecast;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

public slots:
    // Empties both series and the three memo boxes, and gives their memory back.
    void refreshwin();
    // Clears the outputs and runs the sweep on the fields; a calculation error
    // ends it and, through qtshared::ConnectHandler, is shown in the error box.
    void Button1Click();
    // Empties the five edit fields and both charts; the memos stay.
    void Button2Click();
    void BitBtn1Click();
    void N2Click();
    void N3Click();

private:
    // The wall-metal index the calculation sees: the selected item, or −1 when
    // none is selected or the text typed over it no longer matches it.
    int wallMetalIndex() const;
    // The fields as "Расчет" reads them.
    calculations::CircularFields circularFields() const;

    std::unique_ptr<Ui::Form1> ui;
    // The points of the last calculation: the memos list them, the two
    // series draw them (until "Очистить " empties the charts only).
    qtshared::PointStore points_;
    qtshared::StoreChart* Series1;
    qtshared::StoreChart* Series2;
    QMenu* PopupMenu1;
    // Lives as long as the window: the conductivity carries over between runs.
    calculations::CircularState circular_;
    // How the next "Расчет" will end, told while the fields are typed.
    RunForecast* forecast_ = nullptr;
};

}  // namespace mirtal
