#pragma once

class QAccessibleEvent;

namespace numbrook {

// Qt has one handler of accessibility events (QAccessible::installUpdateHandler).
// A handler of the program's that takes it over passes each event on, here,
// to the bridge to the screen reader that Qt would have used: the system's
// accessibility interface of Qt's platform plugin.
void forwardToQtBridge(QAccessibleEvent* event);

} // namespace numbrook
