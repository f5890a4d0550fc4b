#include "app/version.h"

#include "platform/identity.h"

#include <QCoreApplication>

namespace numbrook {

QString versionText()
{
    //: The version line of the welcome screen: %1.%2.%3 are the version's three numbers.
    return QCoreApplication::translate("Version", "Version %1.%2.%3")
        .arg(kVersionMajor)
        .arg(kVersionMinor)
        .arg(kVersionRevision);
}

} // namespace numbrook
