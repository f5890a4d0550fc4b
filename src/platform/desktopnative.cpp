// A desktop run: the program's data files sit beside it.
#include "platform/desktopplatform.h"
#include "platform/native.h"

#include <QCoreApplication>
#include <QLocale>

namespace numbrook {

std::unique_ptr<Platform> makeNativePlatform()
{
    return std::make_unique<DesktopPlatform>();
}

std::string programFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

std::vector<std::string> preferredLanguages()
{
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

} // namespace numbrook
