#pragma once

// Two windows' design names (their objectNames), by which the drill's tests
// still find them. The program itself loads and finds windows by their class
// (WindowManager::load<W>(), window<W>()); this header goes once those tests
// do the same.
namespace numbrook::windows {

inline constexpr char kWelcome[] = "frmWelcome";
inline constexpr char kMultiply[] = "frmMultiply";

} // namespace numbrook::windows
