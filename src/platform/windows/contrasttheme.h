#pragma once

#include "platform/contrast.h"
#include "platform/windows/windowsapi.h"

#include <optional>

namespace numbrook {

// The colours of a contrast theme, read from the system colours, where the
// answer of SystemParametersInfoW(SPI_GETHIGHCONTRAST) says that one is on;
// nothing where there was no answer (null) or its flag is off.
std::optional<ContrastColours> contrastThemeColours(const HIGHCONTRASTW* answer);

} // namespace numbrook
