// The two steps of Numbrook's Windows Installer package that copying files
// cannot do (numbrook.wxs.in says when each runs).
#include <windows.h>
#include <msiquery.h>

namespace {

constexpr DWORD pathCapacity = 1024;

// The value of an installer property, or false when it is empty or too long.
bool property(MSIHANDLE install, const wchar_t* name, wchar_t (&value)[pathCapacity])
{
    DWORD length = pathCapacity;
    return MsiGetPropertyW(install, name, value, &length) == ERROR_SUCCESS && length > 0;
}

} // namespace

// Before an uninstall or an upgrade has begun: fails while Numbrook runs, which would keep its program file from
// being removed with everything else. Windows lets no one open a running
// program's file for writing; a refusal for any other reason (a user's
// rights) says nothing, and the uninstall goes on.
extern "C" __declspec(dllexport) UINT __stdcall CheckNumbrookClosed(MSIHANDLE install)
{
    wchar_t program[pathCapacity];
    if (!property(install, L"INSTALLDIR", program) ||
        wcslen(program) + wcslen(L"numbrook.exe") >= pathCapacity)
        return ERROR_SUCCESS;
    wcscat(program, L"numbrook.exe");
    HANDLE file = CreateFileW(program, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return ERROR_SUCCESS;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION ? ERROR_INSTALL_FAILURE : ERROR_SUCCESS;
}

// With ACCEPTTERMS=yes, once the files are in place: the agreement file
// beside the program holds "yes", as the program writes it on acceptance.
// It runs inside the installation, as the installer service, and is given
// the file's path as its CustomActionData.
extern "C" __declspec(dllexport) UINT __stdcall AcceptTermsForEveryone(MSIHANDLE install)
{
    wchar_t agreement[pathCapacity];
    if (!property(install, L"CustomActionData", agreement))
        return ERROR_INSTALL_FAILURE;
    HANDLE file =
        CreateFileW(agreement, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ERROR_INSTALL_FAILURE;
    static const char accepted[] = "yes\r\n";
    DWORD written = 0;
    bool ok =
        WriteFile(file, accepted, sizeof accepted - 1, &written, nullptr) && written == sizeof accepted - 1;
    ok = CloseHandle(file) && ok;
    return ok ? ERROR_SUCCESS : ERROR_INSTALL_FAILURE;
}
