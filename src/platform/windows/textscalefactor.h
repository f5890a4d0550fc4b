#pragma once

#include <cstdint>
#include <optional>

namespace numbrook {

// Where Windows keeps "Make text bigger": a DWORD of percent, 100 to 225,
// under the user's own key; missing where the user never changed it.
inline constexpr char kTextScaleKey[] = "Software\\Microsoft\\Accessibility";
inline constexpr char kTextScaleValue[] = "TextScaleFactor";
// The most Windows offers, in percent.
inline constexpr std::uint32_t kLargestWindowsTextScale = 225;

// The text size asked by the value (nothing where it is missing or of
// another type), clamped to what Windows offers: 0 says nothing and is the
// design's size, as is anything below 100; above 225 is 225.
double windowsTextScale(std::optional<std::uint32_t> percent);

} // namespace numbrook
