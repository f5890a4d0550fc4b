/*
 * Sets up the Qt application, its icon and its translations, then starts the program on the native
 * platform and runs the event loop until it ends.
 */
#include "shell/program.h"

#include "app/appcontext.h"
#include "app/translations.h"

#include "platform/native.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(numbrook::kApplicationId));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/48/numbrook.png"));
    icon.addFile(QStringLiteral(":/icons/128/numbrook.png"));
    QApplication::setWindowIcon(icon);
    // The user's language, the desktop's or the browser's, before any window is made.
    numbrook::installTranslations(numbrook::preferredLanguages());
    // Declared before program, which is given *platform, so that it is destroyed after it.
    const std::unique_ptr<numbrook::Platform> platform = numbrook::makeNativePlatform();
    numbrook::Program program(*platform, numbrook::programFolder());
    program.start();
    return app.exec();
}
