// A stand-in for the system information viewer in the Wine tests: when
// started it leaves "<its own path>.ran" behind, saying how it was asked to
// show its window, so the test can tell that it ran and how.
#include <windows.h>
#include <cstdio>
#include <string>

int main()
{
    char self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return 1;

    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    GetStartupInfoA(&startup);
    const bool showSet = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0;

    const std::string marker = std::string(self) + ".ran";
    const std::string partial = marker + ".part";
    std::FILE* file = std::fopen(partial.c_str(), "w");
    if (!file)
        return 1;
    std::fprintf(file, "show=%d", showSet ? static_cast<int>(startup.wShowWindow) : -1);
    std::fclose(file);
    // Renamed into place so the test never reads a half-written marker.
    return MoveFileExA(partial.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
