#pragma once
// The main window: the coaxial column on the left, the rectangular column on
// the right, the two frequency memos, the point count and the reset between.
#include <QWidget>

#include <memory>

#include "calculations/line_sweeps.h"
#include "qtshared/store/point_store.h"
#include "zorbaks/column_fields.h"
#include "zorbaks/column_forecast.h"

class QLabel;

namespace Ui {
class Form1;
}

namespace zorbaks {

class ChartWindow;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

class TForm1 final : public QWidget {
    Q_OBJECT
public:
    TForm1();
    ~TForm1() override;

    // The chart windows that show the calculations' points and that the
    // buttons show.
    void attachChartWindows(TForm2* form2, TForm3* form3, TForm4* form4, TForm5* form5);

public slots:
    // Connected through qtshared::ConnectHandler: a calculation error ends the
    // handler and is shown in the error box.
    void Button1Click();  // coaxial calculation
    void Button2Click();  // shows the coaxial amplitude chart
    void Button5Click();  // shows the coaxial phase chart
    void Button3Click();  // rectangular calculation
    void Button4Click();  // shows the rectangular amplitude chart
    void Button7Click();  // shows the rectangular phase chart
    void Button6Click();  // reset: empties every chart and memo

private:
    class ForecastsHeld;
    // The texts of a column's fields, read from the line edits its table names.
    calculations::LineFields columnFields(const ColumnFields& edits) const;
    // The line edits its table names, in the table's order.
    ColumnForecast::Edits columnEdits(const ColumnFields& edits) const;
    QList<QLabel*> coaxialSummaryLabels() const;
    QList<QLabel*> rectangularSummaryLabels() const;

    std::unique_ptr<Ui::Form1> ui;
    // The points of every run of each column since the last reset: the
    // frequency memo and the two chart windows of the column show them.
    qtshared::PointStore coaxialPoints_;
    qtshared::PointStore rectangularPoints_;
    ChartWindow* coaxialAmplitude_ = nullptr;      // Form2
    ChartWindow* coaxialPhase_ = nullptr;          // Form3
    ChartWindow* rectangularAmplitude_ = nullptr;  // Form4
    ChartWindow* rectangularPhase_ = nullptr;      // Form5
    // How each column's run will end, told while its fields are typed.
    SharedFieldNotes forecastNotes_;
    ColumnForecast* coaxialForecast_ = nullptr;
    ColumnForecast* rectangularForecast_ = nullptr;
};

}  // namespace zorbaks
