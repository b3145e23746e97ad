#pragma once
// A focus you can see: a frame in the platform's highlight colour around
// whichever control has the keyboard focus, in every window of the program.
// One ring follows the focus application-wide, so no control needs code of
// its own; it straddles the control's edge (one pixel outside, one inside),
// so that it shows even where the control touches its parent's edge.

namespace qtshared {

// Width in pixels of the ring outside and inside the control's edge.
inline constexpr int kFocusRingOutside = 1;
inline constexpr int kFocusRingInside = 1;

// Starts the ring that follows the focus. Needs a running QApplication; a
// second call does nothing.
void InstallFocusRing();

}  // namespace qtshared
