#pragma once

class QAbstractScrollArea;
template <typename T>
class QList;
class QSize;
class QWidget;

namespace numbrook {

// A window laid out to its design needs the design's room. Where the screen
// gives less (a small screen, a large scale factor), the area that holds it
// shows scroll bars, and the control that takes the keyboard focus is
// scrolled into view, so that every control can be reached. Where the room
// is enough, nothing changes.
void keepFocusInView(QAbstractScrollArea* area);
// The focused control, if it is inside area, comes into view again: for a
// window whose controls moved.
void bringFocusIntoView(QAbstractScrollArea* area);
// Where the room allows, control is brought into view with others: a box
// with the problem it answers and the buttons that check it, above an
// on-screen keyboard.
void showWithFocus(QWidget* control, const QList<QWidget*>& others);

// Whether a form's controls flow rather than stand as designed: where its
// room is narrower than its design, or where a finger is the pointer. The
// room is the whole width and height the form can have, less a scroll bar's
// width where the design is taller than the room: never what a scroll bar
// on show leaves, so that the choice cannot swing as a scroll bar comes and
// goes, and a design that fits stands without a sideways scroll.
bool flowsIn(QSize room, QSize design, int scrollBarWidth, bool touch);

// For a window of its own: a page of the design's size, in a scroll area
// that fills the window, on which the design's controls are laid out. The
// page grows with the window beyond the design's size. Below it, the
// controls flow into the window's width and the page scrolls up and down;
// with touch they always flow.
QWidget* scrollingPage(QWidget* window, QSize designSize, bool touch);

} // namespace numbrook
