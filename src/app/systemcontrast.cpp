#include "app/systemcontrast.h"

#include "widgets/contrast.h"

#include "platform/platform.h"

namespace numbrook {

void showContrastNow(Platform& platform)
{
    setHighContrast(platform.highContrast());
}

void followContrast(Platform& platform)
{
    platform.watchContrast([&platform] { showContrastNow(platform); });
    // What the system said while nobody listened.
    showContrastNow(platform);
}

} // namespace numbrook
