#pragma once

// The names by which windows load and unload one another.
namespace numbrook::windows {

inline constexpr char kWelcome[] = "frmWelcome";
inline constexpr char kMultiply[] = "frmMultiply";
inline constexpr char kGeneralHelp[] = "frmhelp";
inline constexpr char kMultiplicationHelp[] = "frmHelp4";
inline constexpr char kAbout[] = "frmAbout";

} // namespace numbrook::windows
