#pragma once

#include <initializer_list>

class QLabel;
class QString;
class QWidget;

namespace numbrook {

// Moves the keyboard focus to a control and has a screen reader speak a text
// that belongs there: the result of a check on "Next Problem", the new
// problem in the product's box. The screen reader names the control as the
// focus lands, and the text is announced after it. The text is not put into
// the control's description: a screen reader that is some presses behind
// reads a description when it comes to the focus move, by when it may hold a
// later text, and passes over focus moves that later ones have overtaken;
// an announcement keeps its own words.
void focusAndSay(QWidget* control, const QString& text);

// Has a screen reader speak a text without moving the keyboard focus: what a
// window says as it opens. The text goes to an unseen notification inside the
// window, one for each text, which screen readers speak as it appears. It
// appears once the running handler is done, so it is spoken after whatever
// the handler's focus move made the screen reader say; a second announcement
// in the same handler replaces the first. The last few stay for a screen
// reader that is behind.
void announce(QWidget* window, const QString& text);

// What labels show, in the order given, as one text to read: how a window
// with nothing to focus but words is read out.
QString readingOf(std::initializer_list<const QLabel*> labels);

} // namespace numbrook
