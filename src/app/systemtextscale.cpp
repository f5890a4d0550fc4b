/*
 * Passes the platform's text scale to the look, on request and again at each reported change.
 */
#include "app/systemtextscale.h"

#include "widgets/look.h"

#include "platform/platform.h"
#include "platform/textscale.h"

#include <QPointer>

namespace numbrook {

void showTextScaleNow(Platform& platform, Look& look)
{
    const TextScale scale = platform.textScale();
    // The factor is clamped before the look sees it; systemFontScaled goes through as the platform
    // gave it.
    look.setTextScale(clampedTextScale(scale.factor), scale.systemFontScaled);
}

void followTextScale(Platform& platform, Look& look)
{
    platform.watchTextScale([&platform, shown = QPointer<Look>(&look)] {
        if (shown)
            showTextScaleNow(platform, *shown);
    });
    // What the system said while nobody listened.
    showTextScaleNow(platform, look);
}

} // namespace numbrook
