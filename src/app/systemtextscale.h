#pragma once

namespace numbrook {

class Look;
class Platform;

// Makes the look draw text at the size the user asks of every program, from
// the design's size up (platform/textscale.h).
//
// showTextScaleNow takes the answer the platform has at once, before the
// first window is made, so that it opens at that size wherever the system
// answers without waiting. followTextScale, once the first window is on
// show, has every later change of the setting take effect at once in every
// open window, whose controls are fitted to their captions anew where they
// stand: what a child has typed, the focus and the round stay as they were.
void showTextScaleNow(Platform& platform, Look& look);
void followTextScale(Platform& platform, Look& look);

} // namespace numbrook
