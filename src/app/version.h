#pragma once

#include <QString>

namespace numbrook {

// "Version 2.0.0": the program's major, minor and revision numbers.
QString versionText();

} // namespace numbrook
