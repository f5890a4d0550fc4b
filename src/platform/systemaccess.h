#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace numbrook {

// Root key of the machine-wide part of the registry.
inline constexpr std::uint32_t HKEY_LOCAL_MACHINE_ROOT = 0x80000002u;

// What the program asks of the operating system itself: the look-ups that
// find the system information viewer, starting it, and opening web addresses.
// Written without Qt so that the Windows side builds with a plain cross compiler.
class SystemAccess {
public:
    virtual ~SystemAccess() = default;

    // Reads the value SubKeyRef of the key KeyName under KeyRoot. On success
    // returns true and sets KeyVal (a string value as it is, a 32-bit number
    // as its decimal text, any other type leaves KeyVal untouched). On failure
    // returns false with KeyVal empty.
    virtual bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                             const std::string& SubKeyRef, std::string& KeyVal) = 0;

    virtual bool fileExists(const std::string& path) = 0;

    // Starts the program at path in a normal, focused window, without waiting
    // for it. Returns false if it could not be started.
    virtual bool startProgram(const std::string& path) = 0;

    // Hands a web address to the user's default program; the outcome is not looked at.
    virtual void openAddress(const std::string& address) = 0;
};

// The implementation for the system the program was built for.
std::unique_ptr<SystemAccess> makeNativeSystemAccess();

} // namespace numbrook
