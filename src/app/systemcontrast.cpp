#include "app/systemcontrast.h"

#include "widgets/contrast.h"

#include "platform/platform.h"

namespace numbrook {
namespace {

QColor toQColor(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

} // namespace

void showContrastNow(Platform& platform)
{
    const std::optional<ContrastColours> colours = platform.highContrast();
    if (!colours) {
        setHighContrast(std::nullopt);
        return;
    }
    setHighContrast(ContrastPalette{toQColor(colours->window), toQColor(colours->windowText),
                                    toQColor(colours->button), toQColor(colours->buttonText),
                                    toQColor(colours->link), toQColor(colours->highlight),
                                    toQColor(colours->highlightedText), toQColor(colours->disabledText)});
}

void followContrast(Platform& platform)
{
    platform.watchContrast([&platform] { showContrastNow(platform); });
    // What the system said while nobody listened.
    showContrastNow(platform);
}

} // namespace numbrook
