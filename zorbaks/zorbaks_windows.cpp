#include "zorbaks/zorbaks_windows.h"

#include <QApplication>
#include <QIcon>

#include <initializer_list>

#include "qtshared/app/window_placement.h"

// The icon artwork lives in this static library: register it before first use.
// (Resource registration must be called outside any namespace.)
static void InitZorbaksResources() { Q_INIT_RESOURCE(zorbaks); }

namespace zorbaks {

// Every window shows the program's icon: installed, the icon theme's, as in
// the menu entry; from the build folder, the built-in artwork (registered here,
// as it lives in this static library). A Wayland desktop finds the windows'
// menu entry, and so their icon, by the desktop file's name.
static void SetProgramIcon() {
    InitZorbaksResources();
    const QString desktopId = QStringLiteral("io.github.transline.Zorbaks");
    QGuiApplication::setDesktopFileName(desktopId);
    QApplication::setWindowIcon(QIcon::fromTheme(desktopId, QIcon(QStringLiteral(":/zorbaks/icon.svg"))));
}

ZorbaksWindows OpenZorbaksWindows() {
    SetProgramIcon();
    ZorbaksWindows windows;
    windows.form1 = std::make_unique<TForm1>();
    windows.form2 = std::make_unique<TForm2>();
    windows.form3 = std::make_unique<TForm3>();
    windows.form4 = std::make_unique<TForm4>();
    windows.form5 = std::make_unique<TForm5>();
    windows.form6 = std::make_unique<TForm6>();
    // Every window that shows opens inside the screen, scrolling where it is
    // smaller than its design.
    for (QWidget* window : std::initializer_list<QWidget*>{
             windows.form1.get(), windows.form2.get(), windows.form3.get(), windows.form4.get(), windows.form5.get()})
        qtshared::KeepOnScreen(*window);
    windows.form1->attachChartWindows(windows.form2.get(), windows.form3.get(), windows.form4.get(),
                                      windows.form5.get());
    windows.form1->show();
    return windows;
}

}  // namespace zorbaks
