/*
 * Asks the platform for a viewer and starts it; a missing viewer, a failed start and a standard
 * exception all end in the same message.
 */
#include "info/sysinfo.h"

#include "app/appcontext.h"

#include <QCoreApplication>

#include <exception>

namespace numbrook {

void startSysInfo(AppContext& context)
{
    bool started = false;
    try {
        const std::optional<QString> viewer = context.platform.systemInfoViewer();
        // With no viewer named, && stops before *viewer is read.
        started = viewer && context.platform.startProgram(*viewer);
    } catch (const std::exception&) {
        started = false;
    }
    if (!started)
        context.platform.showMessage(context.messageTitle(),
                                     QCoreApplication::translate("SysInfo", kSysInfoUnavailable));
}

} // namespace numbrook
