#pragma once

namespace numbrook {

// The designs name Windows fonts; maps them to installed fonts with the same
// metrics so that captions fit their controls.
void installFontSubstitutes();

} // namespace numbrook
