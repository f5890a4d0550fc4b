#pragma once

#include "platform/platform.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace numbrook {

// The platform of a real run on the system the program was built for; made
// once the application object exists and the translations are installed. In
// a browser the page's port makes it (src/web/pagestart.cpp), once it has set
// the program up on its page.
std::unique_ptr<Platform> makeNativePlatform();

// The folder that holds the program's data files (the terms, the agreement,
// the faces and the beep).
QString programFolder();

// The languages the user reads, most wanted first, as BCP 47 names ("de-AT",
// "pt-BR"): the desktop's settings, or the browser's (Qt reads the browser's
// own list there).
QStringList preferredLanguages();

} // namespace numbrook
