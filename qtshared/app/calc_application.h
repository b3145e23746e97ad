#pragma once
// The application object of both programs: number conventions at start-up,
// the classic dialog font, Qt's own texts in Russian, and the one
// place where a calculation's error is caught and shown in the error box.
#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QString>

#include <exception>
#include <functional>

class QTranslator;

namespace qtshared {

// Shows one error: its box text and the application title.
using ErrorPresenter = std::function<void(const QString& text, const QString& title)>;

// Replaces the way errors are shown (tests collect them instead of opening a
// modal box). An empty function restores the default box.
void SetErrorPresenter(ErrorPresenter presenter);

// Shows the error: its message (common::ErrorMessage: a sentence, also for
// the standard library's errors) with the box's full-stop rule, titled with
// ApplicationTitle(). The default is a modal box with the stop icon and one OK
// button; afterwards the window that was active gets its focus back.
void ShowError(const std::exception& error);

// The program file's name, cut at its first ".", capitalised ("Mirtal").
QString ApplicationTitle();

// The classic dialog face ("MS Sans Serif" look-alike) at the given character
// height in pixels. Its font file has bitmaps for a height of 11 px only (the
// 8-point face), usable on a screen of 96 dpi that is not scaled; other
// heights, other screens, or a missing file give a scalable sans face of the
// same proportions, which scales with the screen.
QFont ClassicFont(int pixelHeight);

// Whether the classic bitmap face is drawn at its own size on this screen
// (one device pixel per pixel, 96 dpi), decided at start-up.
bool ClassicFaceDrawsAtItsSize();

// Installs Qt's own translations of its standard texts (the edit fields'
// context menu, the box's OK button) for the locale's language, when the
// system has them; the reasons Qt gives for failed file and image writes stay
// English, as the error messages they are part of. Returns the translator
// installed, or null. The application installs the Russian ones at start,
// whatever the user's locale.
QTranslator* InstallQtTranslations(const QLocale& locale);

class CalcApplication : public QApplication {
    Q_OBJECT
public:
    CalcApplication(int& argc, char** argv);

    // Delivers one event; an error thrown while handling it ends that handling
    // only, is shown by ShowError, and the program goes on. Handlers catch
    // their own errors (ConnectHandler): this is the last backstop.
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace qtshared
