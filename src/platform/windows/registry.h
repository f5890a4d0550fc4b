#pragma once

#include <cstdint>

namespace numbrook {

// The rights asked for when a registry key is opened to look a value up.
// Reading only (KEY_READ): an ordinary user is refused any write right on
// HKEY_LOCAL_MACHINE, and asking for one there makes every look-up fail.
inline constexpr std::uint32_t kRegistryReadAccess = 0x20019u; // KEY_READ

// The largest value, in characters, a look-up hands back. A value has to fit
// this with a terminating zero after it, or the look-up fails.
inline constexpr std::uint32_t kRegistryValueBufferSize = 1024u;

} // namespace numbrook
