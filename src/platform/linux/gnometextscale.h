#pragma once

#include <QByteArrayView>

#include <optional>

namespace numbrook {

// The number gsettings printed for a key: "1.5", or with its type before it,
// as GVariant's text gives a value of a type its digits do not show
// ("uint32 2", "double 1.25"). Nothing where the answer is no number.
std::optional<double> gsettingsNumber(QByteArrayView answer);

// The text size asked by gsettings' answer for GNOME's text-scaling-factor,
// clamped (platform/textscale.h); the design's size where the answer is no
// number.
double gnomeTextScale(QByteArrayView answer);

// What is left of the text size asked once the window system's scale
// already gives textOfScreen of it: GNOME's settings daemon puts its text
// scale into X11's Xft.dpi, which Qt follows by scaling every window.
double textScaleLeft(double asked, double textOfScreen);

} // namespace numbrook
