#pragma once

class QMenuBar;

namespace numbrook {

// Gives every item of a menu bar at least the size a finger needs
// (Arrangement::kTouchTarget square), where Qt's styles draw them for a
// mouse: for a window used by touch.
void fitMenuBarForFinger(QMenuBar* bar);

} // namespace numbrook
