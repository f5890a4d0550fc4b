#pragma once

#include <initializer_list>

class QLabel;
class QString;
class QWidget;

namespace numbrook {

// Has a screen reader speak a text that belongs to a control, and moves the
// keyboard focus there: the result of a check on "Next Problem", the new
// problem in the product's box. The text becomes the control's description,
// which a screen reader speaks with the control's name as the focus lands, so
// the words come with the focus instead of racing it. Where the control has
// the focus already, the text is announced.
void focusAndSay(QWidget* control, const QString& text);

// Has a screen reader speak a text without moving the keyboard focus: what a
// window says as it opens. The text goes to an unseen notification inside the
// window, which screen readers speak as it appears. It appears once the
// running handler is done, so it is spoken after whatever the handler's focus
// move made the screen reader say; a second announcement in the same handler
// replaces the first.
void announce(QWidget* window, const QString& text);

// What labels show, in the order given, as one text to read: how a window
// with nothing to focus but words is read out.
QString readingOf(std::initializer_list<const QLabel*> labels);

} // namespace numbrook
