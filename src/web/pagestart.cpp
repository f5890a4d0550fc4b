// A run on a web page: the program made at home on Qt 6.8's page, with what
// Qt's page leaves to it (the rest of this folder), before the platform of a
// browser is made.
#include "web/fonts.h"
#include "web/modifierkeys.h"
#include "web/pageroom.h"
#include "web/screenreader.h"

#include "platform/identity.h"
#include "platform/native.h"
#include "platform/web/webplatform.h"

#include <QApplication>

namespace numbrook {
namespace {

void startPage()
{
    // A page has no program file whose name names the application, as on
    // the desktop, so the program's name does: the user's own folder is
    // named for it.
    QCoreApplication::setApplicationName(programName().toLower());
    //: The language of this translation as a web page names it (a BCP 47 tag: "de", "pt-BR",
    //: "zh-CN"), so that a screen reader reads the page in it.
    const QString language = QCoreApplication::translate("PageStart", "en");
    web::addFonts(language);
    web::setPageLanguage(language, QGuiApplication::layoutDirection() == Qt::RightToLeft);
    web::giveWindowsRoom();
    web::mendModifierKeys();
    //: The first thing a screen reader meets on the web page: a button that makes the
    //: program's controls readable. %1 is the program's name.
    web::startScreenReaderBridge(
        QCoreApplication::translate("PageStart", "Read %1 with a screen reader").arg(programName()),
        programName());
}

} // namespace

std::unique_ptr<Platform> makeNativePlatform()
{
    startPage();
    return std::make_unique<WebPlatform>();
}

} // namespace numbrook
