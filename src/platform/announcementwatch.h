#pragma once

#include <QString>

#include <functional>

class QWindow;

namespace numbrook {

// What the program has a screen reader told (a new problem, the result of a
// check, the mode, a window's texts as it opens) reaches the screen reader
// as an unseen notification that gets those words. Where a system says such
// words through a call of its own rather than through the notification's
// element, said is called with each text, whole, in the order the program
// says them, and with the top-level window it was said in, at the moment the
// notification is named: two in one turn of the event loop are two calls.
// Every accessibility event still goes on to Qt's own bridge to the screen
// reader. Events reach the program only while a screen reader has turned
// Qt's accessibility on, so with none running nothing is done. Installed
// once, after the application object is made.
using AnnouncementSaid = std::function<void(const QString& text, QWindow* window)>;
void watchAnnouncements(AnnouncementSaid said);

} // namespace numbrook
