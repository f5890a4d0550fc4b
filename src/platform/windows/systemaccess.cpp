// The Windows side of SystemAccess: registry look-ups, file checks, starting
// another program and opening web addresses, straight on the Win32 API (no Qt here, so the
// file also builds with a plain cross compiler for the Wine tests).
#include "platform/systemaccess.h"

#include "platform/windows/registry.h"
#include "platform/windows/windowsapi.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <shellapi.h>
#include <string>
#include <vector>

namespace numbrook {

static_assert(kRegistryReadAccess == KEY_READ, "registry look-ups open keys for reading only");

namespace {

// The predefined root keys are small negative numbers widened to pointer size
// (HKEY_LOCAL_MACHINE is 0xFFFFFFFF80000002 in a 64-bit program), so the
// 32-bit number is sign-extended, not zero-extended.
HKEY rootKey(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(
        static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<std::int32_t>(root))));
}

class WindowsSystemAccess final : public SystemAccess {
public:
    std::optional<std::string> systemInfoViewer() override
    {
        // Both look-ups share one text, as the second does not clear the first's.
        std::string path;
        if (getKeyValue(HKEY_LOCAL_MACHINE_ROOT, kSysInfoKey, kSysInfoValue, path))
            return path;
        if (getKeyValue(HKEY_LOCAL_MACHINE_ROOT, kSysInfoLocationKey, kSysInfoLocationValue, path)) {
            const std::string viewer = path + kSysInfoViewerName;
            if (fileExists(viewer))
                return viewer;
        }
        return std::nullopt;
    }

    bool startProgram(const std::string& path) override
    {
        if (path.empty())
            return false;

        // CreateProcessA may write into the command line, so it gets its own copy.
        const std::string quoted = "\"" + path + "\"";
        std::vector<char> commandLine(quoted.begin(), quoted.end());
        commandLine.push_back('\0');

        STARTUPINFOA startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};

        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process))
            return false;

        // Not waited for: the program runs on by itself.
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }

    void openAddress(const std::string& address) override
    {
        // The shell's default action for the address, as if the user had typed
        // it into the Run box: no owner window, no verb, a normal window.
        ShellExecuteA(nullptr, nullptr, address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
};

} // namespace

bool getKeyValue(std::uint32_t root, const std::string& keyName, const std::string& valueName,
                 std::string& value)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(rootKey(root), keyName.c_str(), 0, kRegistryReadAccess, &key) != ERROR_SUCCESS) {
        value.clear();
        return false;
    }

    // One spare zero past the size handed to the system, so a value that
    // fills the whole buffer without a zero of its own still ends here.
    std::array<char, kRegistryValueBufferSize + 1> buffer{};
    DWORD size = kRegistryValueBufferSize;
    DWORD type = REG_NONE;
    const LONG queried = RegQueryValueExA(key, valueName.c_str(), nullptr, &type,
                                          reinterpret_cast<BYTE*>(buffer.data()), &size);
    if (queried != ERROR_SUCCESS) { // ERROR_MORE_DATA too: the value is too long
        value.clear();
        RegCloseKey(key);
        return false;
    }

    const std::string text(buffer.data()); // up to the first zero
    if (type == REG_SZ) {
        value = text;
    } else if (type == REG_DWORD) {
        // From the raw bytes, in the machine's own order as REG_DWORD is
        // stored: a number whose low byte is zero has no text.
        std::uint32_t number = 0;
        std::memcpy(&number, buffer.data(), sizeof(number));
        value = std::to_string(number);
    }
    // Any other type leaves value as the caller had it.

    RegCloseKey(key);
    return true;
}

bool fileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::unique_ptr<SystemAccess> makeNativeSystemAccess()
{
    return std::make_unique<WindowsSystemAccess>();
}

} // namespace numbrook
