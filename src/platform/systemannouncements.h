#pragma once

namespace numbrook {

// Has the system's screen readers say what the program announces in the
// system's own way, from now on, where that is more than the notification
// elements that Qt's bridge shows them: on Windows a UI Automation
// notification for each text; on Linux nothing more, since AT-SPI screen
// readers speak a notification element as it shows. Called once, as the
// platform of a desktop run is made.
void startSystemAnnouncements();

} // namespace numbrook
