/*
 * Fills a translatable pattern with three build constants; 2, 0 and 5 give "Version 2.0.5".
 */
#include "version.h"

#include "buildinfo.h"

#include <QCoreApplication>

namespace numbrook {

QString VersionText()
{
    return QCoreApplication::translate("Version", "Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

} // namespace numbrook
