#pragma once

#include <initializer_list>

class QLabel;
class QString;
class QWidget;

namespace numbrook {

// Has a screen reader speak a text without moving the keyboard focus: the
// result of a check, a change of mode, the problem on show. The text goes to
// an unseen notification inside the window, which screen readers speak as it
// appears. It appears once the running handler is done, so it is spoken after
// whatever the handler's focus move made the screen reader say; a second
// announcement in the same handler replaces the first.
void announce(QWidget* window, const QString& text);

// What labels show, in the order given, as one text to announce: how a
// window with nothing to focus but words is read out when it opens.
QString readingOf(std::initializer_list<const QLabel*> labels);

} // namespace numbrook
