#include "desktopplatform.h"
#include "fonts.h"
#include "program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    numbrook::installFontSubstitutes();
    numbrook::DesktopPlatform platform;
    numbrook::Program program(platform, QCoreApplication::applicationDirPath());
    program.start();
    return app.exec();
}
