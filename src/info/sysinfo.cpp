#include "sysinfo.h"

#include "appcontext.h"

#include <QCoreApplication>

#include <exception>

namespace numbrook {

std::string SysInfoViewerIn(const std::string& folder)
{
#ifdef _WIN32
    return folder + "\\MSINFO32.EXE";
#else
    // A viewer folder outside Windows holds the viewer under its own name.
    return folder + "/hardinfo";
#endif
}

void StartSysInfo(AppContext& context)
{
    SystemAccess& system = context.platform;
    // Both look-ups share one text, as the second does not clear the first's.
    std::string SysInfoPath;
    bool started = false;
    try {
        if (system.GetKeyValue(HKEY_LOCAL_MACHINE_ROOT, kSysInfoKey, kSysInfoValue, SysInfoPath)) {
            started = system.startProgram(SysInfoPath);
        } else if (system.GetKeyValue(HKEY_LOCAL_MACHINE_ROOT, kSysInfoLocationKey,
                                      kSysInfoLocationValue, SysInfoPath)) {
            const std::string viewer = SysInfoViewerIn(SysInfoPath);
            started = system.fileExists(viewer) && system.startProgram(viewer);
        }
    } catch (const std::exception&) {
        started = false;
    }
    if (!started)
        context.platform.showMessage(context.messageTitle().toStdString(),
                                     QCoreApplication::translate("SysInfo", kSysInfoUnavailable).toStdString());
}

} // namespace numbrook
