#pragma once

#include <memory>
#include <optional>
#include <string>

namespace numbrook {

// What the program asks of the operating system itself: the system
// information viewer, starting it, and opening web addresses. Written without
// Qt so that the Windows side builds with a plain cross compiler.
class SystemAccess {
public:
    virtual ~SystemAccess() = default;

    // The path of the system information viewer the system names, or nothing
    // where it names none (then "System Info..." says it is unavailable).
    virtual std::optional<std::string> systemInfoViewer() = 0;

    // Starts the program at path in a normal, focused window, without waiting
    // for it. Returns false if it could not be started.
    virtual bool startProgram(const std::string& path) = 0;

    // Hands a web address to the user's default program; the outcome is not looked at.
    virtual void openAddress(const std::string& address) = 0;
};

// The implementation for the system the program was built for.
std::unique_ptr<SystemAccess> makeNativeSystemAccess();

} // namespace numbrook
