#pragma once
// Checks of how a window sits on the screen it is shown on, whatever its
// size and scale: the window tests run them on the test screen, scaled by
// 1.5 and 2, and on a 1024 x 768 screen.
#include <QPoint>
#include <QRect>

class QWidget;

// The frame lies inside the screen's available area; where the designed
// frame fits, the window is at its designed place and size.
void ExpectInsideTheScreen(const QWidget& window, QPoint designedTopLeft, QSize designedSize);

// Every control of the window can be brought into view by its scroll bars,
// at its designed size.
void ExpectEveryControlReachable(QWidget& window);

// At one device pixel per pixel and 96 dpi the window's own font is the
// classic face; on a scaled screen a smoothly scalable one. Either way each
// caption's letters are as tall, in device pixels, as its font at the
// screen's scale.
void ExpectTextDrawnAtTheScreensScale(QWidget& window);

// Every caption (labels, buttons, tabs, the combo boxes' texts) fits its
// control.
void ExpectCaptionsFit(QWidget& window);

// How many pixels of `window` around `control` change when the control gets
// the keyboard focus from elsewhere (`elsewhere` takes it first), with the
// control scrolled into view.
int PixelsChangedByFocus(QWidget& window, QWidget& control, QWidget& elsewhere);
