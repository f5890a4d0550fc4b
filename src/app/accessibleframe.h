#pragma once

namespace numbrook {

// A child window's frame in the workspace, as a screen reader sees it: Qt's
// own view reports a frame as off the screen as soon as any part of it lies
// outside the workspace's view, and so hides a window that is plainly on
// show whenever the workspace scrolls (at a large scale, on a small screen,
// or where the main window keeps its first size, as without a window
// manager). Here a frame is on the screen wherever part of it is in the
// workspace's view. Installed once, before the first frame is made.
void installAccessibleFrames();

} // namespace numbrook
