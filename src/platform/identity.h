#pragma once

namespace numbrook {

// What the program is called where the system asks: window titles, the sound
// system and the desktop.
inline constexpr char kProgramName[] = "Numbrook";
// The name of the desktop entry, by which the desktop knows the program.
inline constexpr char kApplicationId[] = "example.corvanel.numbrook";

} // namespace numbrook
