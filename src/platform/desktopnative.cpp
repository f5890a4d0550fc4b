// A desktop run: the program's data files sit beside it.
#include "platform/desktopplatform.h"
#include "platform/native.h"
#include "platform/systemannouncements.h"
#include "platform/textscale.h"

#include <QCoreApplication>

namespace numbrook {

std::unique_ptr<Platform> makeNativePlatform()
{
    startSystemAnnouncements();
    return std::make_unique<DesktopPlatform>(makeNativeTextScaleSetting());
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace numbrook
