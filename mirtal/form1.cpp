#include "mirtal/form1.h"

#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "qtshared/app/calc_application.h"
#include "qtshared/charts/chart_readout.h"
#include "mirtal/chart_setup.h"
#include "mirtal/run_forecast.h"
#include "qtshared/hints/field_reading_hint.h"
#include "qtshared/hints/field_reading_notes.h"
#include "qtshared/app/field_text.h"
#include "qtshared/app/handler_connection.h"
#include "qtshared/app/window_placement.h"
#include "qtshared/memos/memo_store_row.h"
#include "qtshared/charts/store_chart.h"
#include "qtshared/store/store_receiver.h"
#include "ui_form1.h"

// The pictures live in this static library; register them before first use
// (the linker may drop the automatic registration of an unreferenced object).
static void InitMirtalResources() { Q_INIT_RESOURCE(mirtal); }

namespace {

// Draws an SVG at its own size, in the screen's device pixels, so that it
// stays sharp on a scaled screen; larger than the label, it is cut at the
// right and bottom edges rather than scaled.
QPixmap SvgPixmap(const QString& file, QSize size, const QColor& background, qreal pixelRatio) {
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(background);
    QPainter painter(&pixmap);
    QSvgRenderer(file).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

// Every size a desktop asks for, drawn from the artwork rather than enlarged.
QIcon SvgIcon(const QString& file) {
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(SvgPixmap(file, QSize(side, side), Qt::transparent, 1));
    return icon;
}

}  // namespace

namespace mirtal {

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::Form1>()) {
    InitMirtalResources();
    ui->setupUi(this);
    move(239, 87);

    setFont(qtshared::ClassicFont(11));
    ui->Label1->setFont(qtshared::ClassicFont(19));
    ui->Label2->setFont(qtshared::ClassicFont(16));
    ui->Label9->setFont(qtshared::ClassicFont(13));
    // Labels take the width of their text, keeping their top-left corner.
    for (QLabel* label : ui->ClientArea->findChildren<QLabel*>())
        if (label != ui->Image1) label->resize(label->sizeHint().expandedTo(label->size()));

    ui->Image1->setPixmap(
        SvgPixmap(QStringLiteral(":/mirtal/guide.svg"), QSize(141, 77), Qt::white, devicePixelRatioF()));
    // Installed, the icon comes from the theme, as in the menu entry; from the
    // build folder, the built-in artwork stands in. A Wayland desktop finds the
    // window's menu entry, and so its icon, by the desktop file's name.
    const QString desktopId = QStringLiteral("io.github.transline.Mirtal");
    QGuiApplication::setDesktopFileName(desktopId);
    setWindowIcon(QIcon::fromTheme(desktopId, SvgIcon(QStringLiteral(":/mirtal/icon.svg"))));

    using qtshared::PointColumn;
    Series1 = mirtal::SetUpChart(
        ui->Chart1, {QStringLiteral("АЧХ"), QStringLiteral("Series1"), Qt::red, 1, true, PointColumn::Amplitude});
    Series2 = mirtal::SetUpChart(
        ui->Chart2, {QStringLiteral("Угол "), QStringLiteral("Series2"), Qt::blue, 2, false, PointColumn::Phase});
    Series1->setStore(&points_);
    Series2->setStore(&points_);
    // Each sweep point becomes a line in each memo and a point on each chart.
    ui->Memo1->followColumn(&points_, PointColumn::Frequency);
    ui->Memo2->followColumn(&points_, PointColumn::Amplitude);
    ui->Memo4->followColumn(&points_, PointColumn::Phase);
    // A click on a point of either chart selects its row in the three memos
    // of the table tab (which stays in the background).
    for (QChartView* chart : {static_cast<QChartView*>(ui->Chart1), static_cast<QChartView*>(ui->Chart2)})
        connect(qtshared::ChartReadout::of(*chart), &qtshared::ChartReadout::pointClicked, this,
                [this](const qtshared::PointStore* store, qsizetype row) {
                    for (qtshared::MemoBox* memo : {ui->Memo1, ui->Memo2, ui->Memo4})
                        qtshared::SelectStoreRow(*memo, store, row);
                });

    // The context menu of the design belongs to no control and is never shown.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ui->N4);
    PopupMenu1->addAction(ui->N5);

    qtshared::ConnectHandler(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    qtshared::ConnectHandler(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    qtshared::ConnectHandler(ui->BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    qtshared::ConnectHandler(ui->N2, &QAction::triggered, this, &TForm1::N2Click);
    qtshared::ConnectHandler(ui->N3, &QAction::triggered, this, &TForm1::N3Click);

    // A field whose text would stop the calculation says so before "Расчет".
    for (QLineEdit* edit : {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Edit5})
        qtshared::FieldReadingHint::attach(edit, qtshared::StrictReadingNote);
    forecast_ =
        new RunForecast([this] { return circularFields(); }, circular_,
                        {.edits = {ui->Edit1, ui->Edit5, ui->Edit2, ui->ComboBox1->lineEdit(), ui->Edit3, ui->Edit4},
                         .metal = ui->ComboBox1,
                         .page = ui->TabSheet1},
                        this);

    // Opened inside the screen, scrolling where the window is smaller than
    // its design (before the focus is set: moving the controls clears it).
    qtshared::KeepOnScreen(*this);
    // The window opens with the focus on the first control of its tab order
    // ("Расчет"), not on the tab bar that comes first in the focus chain.
    ui->Button1->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() = default;

void TForm1::refreshwin() {
    points_.clear();
    // The charts show the store again after "Очистить " took them off it.
    Series1->setStore(&points_);
    Series2->setStore(&points_);
    ui->Memo1->clearLines();
    ui->Memo2->clearLines();
    ui->Memo4->clearLines();
}

void TForm1::Button1Click() {
    refreshwin();
    const calculations::CircularFields fields = circularFields();
    // The forecast stops counting while the run has the processor, and
    // counts again after it, with the conductivity the run leaves.
    const RunForecast::HeldForRun held(*forecast_, fields.metalIndex);
    qtshared::StoreReceiver outputs(points_);
    outputs.run([&] { calculations::RunCircular(fields, circular_, outputs); });
}

calculations::CircularFields TForm1::circularFields() const {
    return {.length = qtshared::FieldText(ui->Edit1),
            .amplitude = qtshared::FieldText(ui->Edit5),
            .radius = qtshared::FieldText(ui->Edit2),
            .metalIndex = wallMetalIndex(),
            .lambdaMin = qtshared::FieldText(ui->Edit4),
            .lambdaMax = qtshared::FieldText(ui->Edit3)};
}

void TForm1::Button2Click() {
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Edit3->clear();
    ui->Edit4->clear();
    ui->Edit5->clear();
    // The charts empty; the memos keep listing the stored points.
    Series1->setStore(nullptr);
    Series2->setStore(nullptr);
}

void TForm1::BitBtn1Click() { close(); }

void TForm1::N2Click() { ui->Button1->click(); }

void TForm1::N3Click() { close(); }

int TForm1::wallMetalIndex() const {
    const int index = ui->ComboBox1->currentIndex();
    if (index < 0 || ui->ComboBox1->itemText(index) != ui->ComboBox1->currentText()) return -1;
    return index;
}

}  // namespace mirtal
