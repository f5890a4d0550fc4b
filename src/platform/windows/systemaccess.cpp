// The Windows side of SystemAccess: registry look-ups, file checks, starting
// another program and opening web addresses, straight on the Win32 API (no Qt here, so the
// file also builds with a plain cross compiler for the Wine tests).
#ifdef _WIN32

#include "registryaccess.h"
#include "systemaccess.h"
#include "windowsapi.h"

#include <shellapi.h>

#include <array>
#include <cstdint>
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
    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal) override
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(rootKey(KeyRoot), KeyName.c_str(), 0, kRegistryReadAccess, &key)
            != ERROR_SUCCESS) {
            KeyVal.clear();
            return false;
        }

        // One spare zero past the size handed to the system, so a value that
        // fills the whole buffer without a zero of its own still ends here.
        std::array<char, kRegistryValueBufferSize + 1> buffer{};
        DWORD size = kRegistryValueBufferSize;
        DWORD type = REG_NONE;
        const LONG queried = RegQueryValueExA(key, SubKeyRef.c_str(), nullptr, &type,
                                              reinterpret_cast<BYTE*>(buffer.data()), &size);
        if (queried != ERROR_SUCCESS) { // ERROR_MORE_DATA too: the value is too long
            KeyVal.clear();
            RegCloseKey(key);
            return false;
        }

        const std::string text(buffer.data()); // up to the first zero
        if (type == REG_SZ) {
            KeyVal = text;
        } else if (type == REG_DWORD) {
            // From the raw bytes: a number whose low byte is zero has no text.
            const auto byte = [&buffer](int i) {
                return static_cast<std::uint32_t>(static_cast<unsigned char>(buffer[i]));
            };
            const std::uint32_t number =
                byte(0) | (byte(1) << 8) | (byte(2) << 16) | (byte(3) << 24);
            KeyVal = std::to_string(number);
        }
        // Any other type leaves KeyVal as the caller had it.

        RegCloseKey(key);
        return true;
    }

    bool fileExists(const std::string& path) override
    {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES
            && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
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

        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process))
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

std::unique_ptr<SystemAccess> makeNativeSystemAccess()
{
    return std::make_unique<WindowsSystemAccess>();
}

} // namespace numbrook

#endif // _WIN32
