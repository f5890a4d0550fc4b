#pragma once

// On a page the program's screen is an element of the page, and the browser
// can do what a desktop's screen cannot: grow it, scroll it, zoom it. So
// where a window's design needs more room than the browser's window gives
// (a phone, browser zoom), the screen grows to hold every window whole, and
// the page scrolls instead of the window: the browser then pans and
// pinch-zooms the program's picture as one, and moves it with a screen
// reader's focus. The control that takes the keyboard focus is scrolled into
// sight, and a tap in a box that takes a number opens a number pad. On a
// phone the page is first shown at the width the program needs, from which
// the child zooms in. The page's side of it is pageroom.js.
namespace numbrook::web {

void giveWindowsRoom();

} // namespace numbrook::web
