#pragma once

#include "app/windowmanager.h"

#include "platform/identity.h"
#include "platform/platform.h"

#include <QString>

namespace numbrook {

// What every window of a run shares: the platform, the folder the program
// and its data files live in, and the child windows.
struct AppContext {
    AppContext(Platform& platform, QString programDir)
        : platform(platform),
          programDir(std::move(programDir))
    {
    }
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Platform& platform;
    QString programDir;
    WindowManager windows;

    // The title of every message box: the program's name.
    QString messageTitle() const { return programName(); }

    // The path of a data file that sits beside the program.
    QString dataFile(const QString& name) const { return programDir + u'/' + name; }
};

} // namespace numbrook
