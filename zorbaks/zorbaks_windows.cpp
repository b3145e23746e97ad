#include "zorbaks_windows.h"

#include <QApplication>
#include <QIcon>

// The icon of every window of the program. Installed, it comes from the theme,
// as in the menu entry; from the build folder, the built-in artwork stands in.
// The artwork lives in this static library: register it before use.
static QIcon ZorbaksIcon() {
    Q_INIT_RESOURCE(zorbaks);
    return QIcon::fromTheme(QStringLiteral("io.github.transline.Zorbaks"), QIcon(QStringLiteral(":/zorbaks/icon.svg")));
}

ZorbaksWindows OpenZorbaksWindows() {
    QApplication::setWindowIcon(ZorbaksIcon());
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
