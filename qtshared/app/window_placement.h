#pragma once
// Windows inside the screen: each opens at its designed place where it fits
// and moves just enough to be wholly inside the screen's available area where
// it would stick out; a window smaller than its design keeps its controls'
// places and sizes and shows scroll bars to reach the rest.
#include <QRect>

class QWidget;

namespace qtshared {

// `frame` moved just enough to lie wholly inside `available`. A frame wider
// or taller than the area starts at the area's left or top edge.
QRect PlaceInside(const QRect& frame, const QRect& available);

// Sets a top-level window, built at its designed position and size, to keep
// to its screen: its contents go into a frameless scroll area whose content
// keeps the designed size (scroll bars appear only when the window is
// smaller), and at once, and again once the window manager's frame is known,
// its frame is made no larger than the screen's available area and moved just
// enough to lie inside it. Call it while the window is hidden. At sizes and
// places that fit, nothing changes.
void KeepOnScreen(QWidget& window);

}  // namespace qtshared
