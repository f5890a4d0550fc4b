// A desktop run: the program's data files sit beside it.
#include "platform/desktopplatform.h"
#include "platform/native.h"

#include <QCoreApplication>

namespace numbrook {

std::unique_ptr<Platform> makeNativePlatform()
{
    return std::make_unique<DesktopPlatform>();
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace numbrook
