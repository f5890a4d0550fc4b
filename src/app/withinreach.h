#pragma once

class QAbstractScrollArea;
class QSize;
class QWidget;

namespace numbrook {

// A window laid out to its design needs the design's room. Where the screen
// gives less (a small screen, a large scale factor), the area that holds it
// shows scroll bars, and the control that takes the keyboard focus is
// scrolled into view, so that every control can be reached. Where the room
// is enough, nothing changes.
void keepFocusInView(QAbstractScrollArea* area);

// For a window of its own: a page of the design's size, in a scroll area
// that fills the window, on which the design's controls are laid out. The
// page grows with the window beyond the design's size; below it, the window
// scrolls.
QWidget* scrollingPage(QWidget* window, QSize designSize);

} // namespace numbrook
