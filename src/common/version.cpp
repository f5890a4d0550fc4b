#include "version.h"

#include "buildinfo.h"

namespace numbrook {

QString VersionText()
{
    return QStringLiteral("Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

} // namespace numbrook
