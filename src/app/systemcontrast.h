#pragma once

namespace numbrook {

class Look;
class Platform;

// Makes the look draw with the system's colours while the system asks for
// high contrast, and with its designs' otherwise.
//
// showContrastNow takes the answer the platform has at once, before the
// first window is made, so that it opens in the right colours wherever the
// system answers without waiting. followContrast, once the first window is
// on show, has every later change of the setting take effect at once in every
// open window, for as long as the look lasts.
void showContrastNow(Platform& platform, Look& look);
void followContrast(Platform& platform, Look& look);

} // namespace numbrook
