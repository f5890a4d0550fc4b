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

// Whether a form's controls flow rather than stand as designed: where its
// room, the whole width the form can have, scroll bars or not, is narrower
// than its design, or where a finger is the pointer. Deciding on the whole
// width, never on what a scroll bar leaves, keeps the choice from swinging
// as a scroll bar comes and goes.
bool flowsIn(int room, int designWidth, bool touch);

// For a window of its own: a page of the design's size, in a scroll area
// that fills the window, on which the design's controls are laid out. The
// page grows with the window beyond the design's size. Below it, the
// controls flow into the window's width and the page scrolls up and down;
// with touch they always flow.
QWidget* scrollingPage(QWidget* window, QSize designSize, bool touch);

} // namespace numbrook
