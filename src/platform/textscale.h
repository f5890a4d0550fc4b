#pragma once

#include <functional>
#include <memory>

namespace numbrook {

// The sizes of text the program draws, as factors of its designs' sizes. It
// never draws text smaller than its design: a system's setting below 1 (GNOME
// offers 0.5) leaves the design's size. Above, text grows up to three times,
// the most GNOME offers; Windows offers up to 2.25.
inline constexpr double kSmallestTextScale = 1.0;
inline constexpr double kLargestTextScale = 3.0;

// The text size the user asks of every program.
struct TextScale {
    // How many times its design's size text is to be drawn, beyond what the
    // window system's own scale already does to every window: from
    // kSmallestTextScale to kLargestTextScale.
    double factor = kSmallestTextScale;
    // Whether the system's own font (the one menus, window titles, message
    // boxes and controls without a font of their own are drawn in) has that
    // size already, the system having grown it itself.
    bool systemFontScaled = false;

    bool operator==(const TextScale&) const = default;
};

// A factor as a system gives it, as the program draws with it: a factor
// below 1 is 1, one above largest is largest. No number (NaN), zero and a
// negative factor say nothing sensible, and are 1 too.
double clampedTextScale(double factor, double largest = kLargestTextScale);

// The user's text size setting, as one system keeps it.
class TextScaleSetting {
public:
    virtual ~TextScaleSetting() = default;
    // The latest answer the system gave; the design's size before it has
    // answered. Never waits for the system.
    virtual TextScale scale() = 0;
    // From now on calls changed, on the program's own thread, whenever
    // scale() may have changed. Asks the system without waiting for it.
    virtual void watch(std::function<void()> changed) = 0;
};

// The setting of the desktop system the program was built for.
std::unique_ptr<TextScaleSetting> makeNativeTextScaleSetting();

} // namespace numbrook
