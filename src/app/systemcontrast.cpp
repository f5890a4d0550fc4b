/*
 * Passes the platform's high-contrast answer to the look, on request and at each reported change.
 */
#include "app/systemcontrast.h"

#include "widgets/look.h"

#include "platform/platform.h"

#include <QPointer>

namespace numbrook {

void showContrastNow(Platform& platform, Look& look)
{
    look.setHighContrast(platform.highContrast());
}

void followContrast(Platform& platform, Look& look)
{
    // The look may go first, but the platform, captured by reference, must outlive this callback.
    platform.watchContrast([&platform, shown = QPointer<Look>(&look)] {
        if (shown)
            showContrastNow(platform, *shown);
    });
    // What the system said while nobody listened.
    showContrastNow(platform, look);
}

} // namespace numbrook
