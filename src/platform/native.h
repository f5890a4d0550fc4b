#pragma once

#include "platform/platform.h"

#include <memory>
#include <string>

namespace numbrook {

// The platform of a real run on the system the program was built for; made
// once the application object exists.
std::unique_ptr<Platform> makeNativePlatform();

// The folder that holds the program's data files (the terms, the agreement,
// the faces and the beep).
std::string programFolder();

} // namespace numbrook
