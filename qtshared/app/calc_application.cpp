#include "qtshared/app/calc_application.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <string_view>

#include "common/decimal_separator.h"
#include "common/error_text.h"
#include "common/platform.h"
#include "qtshared/app/focus_ring.h"
#include "qtshared/app/run_progress.h"

namespace qtshared {
namespace {

const char kClassicFontFile[] = "/usr/share/wine/fonts/ms_sans_serif.ttf";

// Qt's translations for the interface, except the texts Qt gives as the reason
// a file or an image could not be written: those become part of the programs'
// error messages, which are English.
class InterfaceTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
        static constexpr std::string_view kReasonContexts[] = {
            "QIODevice", "QFileDevice", "QFile", "QSaveFile", "QTemporaryFile", "QFSFileEngine", "QImageWriter"};
        if (context && std::find(std::begin(kReasonContexts), std::end(kReasonContexts), std::string_view(context)) !=
                           std::end(kReasonContexts))
            return {};  // Qt then keeps its English text
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

ErrorPresenter& Presenter() {
    static ErrorPresenter presenter;
    return presenter;
}

void ShowErrorBox(const QString& text, const QString& title) {
    // Remember who had the keyboard, so that it is given back after OK.
    QPointer<QWidget> active = QApplication::activeWindow();
    QPointer<QWidget> focus = QApplication::focusWidget();
    // A pressed button or a dragging scroll bar must not keep the mouse.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();

    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();

    if (active) {
        active->activateWindow();
        if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

QString ClassicFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kClassicFontFile));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        return families.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont).family() : families.first();
    }();
    return family;
}

}  // namespace

void SetErrorPresenter(ErrorPresenter presenter) { Presenter() = std::move(presenter); }

void ShowError(const std::exception& error) {
    const QString text = QString::fromStdString(common::ErrorBoxText(common::ErrorMessage(error)));
    const QString title = ApplicationTitle();
    if (Presenter())
        Presenter()(text, title);
    else
        ShowErrorBox(text, title);
}

QString ApplicationTitle() { return QString::fromStdString(common::ApplicationTitle(platform::ProgramFilePath())); }

bool ClassicFaceDrawsAtItsSize() {
    // Decided once, at start-up, from the screen the windows open on.
    static const bool atItsSize = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen && screen->devicePixelRatio() == 1.0 && qRound(screen->logicalDotsPerInchX()) == 96 &&
               qRound(screen->logicalDotsPerInchY()) == 96;
    }();
    return atItsSize;
}

QFont ClassicFont(int pixelHeight) {
    // The font file holds bitmaps of one usable size only (character height
    // 11 px, the 8-point face) and no outlines: on a scaled screen Qt would
    // keep its small glyphs and spread their advances. Anywhere else, a
    // scalable sans face of the same proportions: at the same pixel size its
    // captions are as wide on the whole (within 1 %, each within 10 %), and
    // they scale with the screen.
    if (ClassicFaceDrawsAtItsSize()) {
        QFont font(ClassicFamily());
        font.setPixelSize(pixelHeight);
        if (QFontMetrics(font).ascent() == pixelHeight) return font;
    }
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

QTranslator* InstallQtTranslations(const QLocale& locale) {
    auto* translator = new InterfaceTranslator(qApp);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

CalcApplication::CalcApplication(int& argc, char** argv) : QApplication(argc, argv) {
    common::LoadDecimalSeparatorFromLocale();
    setFont(ClassicFont(11));
    // The interface is Russian whatever the locale: Qt's own texts (the
    // fields' menu, the dialogs) match it. Numbers keep the locale's separator.
    InstallQtTranslations(QLocale(QLocale::Russian, QLocale::Russia));
    // The control with the keyboard focus shows a frame in the highlight colour.
    InstallFocusRing();
}

bool CalcApplication::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::LocaleChange) common::LoadDecimalSeparatorFromLocale();
    try {
        return QApplication::notify(receiver, event);
    } catch (const RunCancelled&) {
        // A cancelled run ends quietly.
    } catch (const std::exception& error) {
        // common::Exception derives from std::exception; anything else from the
        // standard library is shown the same way rather than ending the program.
        ShowError(error);
    }
    return true;  // the event counts as handled
}

}  // namespace qtshared
