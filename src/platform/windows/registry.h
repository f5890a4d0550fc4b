#pragma once

#include <cstdint>
#include <string>

namespace numbrook {

// Root key of the machine-wide part of the registry.
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE_ROOT = 0x80000002u;

// The rights asked for when a registry key is opened to look a value up.
// Reading only (KEY_READ): an ordinary user is refused any write right on
// HKEY_LOCAL_MACHINE, and asking for one there makes every look-up fail.
inline constexpr std::uint32_t kRegistryReadAccess = 0x20019u; // KEY_READ

// The largest value, in characters, a look-up hands back. A value has to fit
// this with a terminating zero after it, or the look-up fails.
inline constexpr std::uint32_t kRegistryValueBufferSize = 1024u;

// Where the system information viewer is looked up: first its path, then
// the folder that holds MSINFO32.EXE.
inline constexpr char kSysInfoKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char kSysInfoValue[] = "PATH";
inline constexpr char kSysInfoLocationKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char kSysInfoLocationValue[] = "MSINFO";
inline constexpr char kSysInfoViewerName[] = "\\MSINFO32.EXE";

// Reads the value named valueName of the key keyName under root. On success
// returns true and sets value (a string value as it is, a 32-bit number as
// its decimal text, any other type leaves value untouched). On failure
// returns false with value empty. Windows only.
bool getKeyValue(std::uint32_t root, const std::string& keyName, const std::string& valueName,
                 std::string& value);

// True if path names a file (not a folder). Windows only.
bool fileExists(const std::string& path);

} // namespace numbrook
