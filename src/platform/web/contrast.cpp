// The browser's contrast setting: the media features forced-colors: active
// (the system's contrast theme, or the browser's own forced colours) and
// prefers-contrast: more. While either matches, the program draws with the
// page's system colours (CSS Canvas, CanvasText, LinkText and their kin), and
// the browser reports every change of either feature (browser.js).
#include "platform/contrast.h"

#include "platform/web/browser.h"

#include <emscripten.h>

namespace numbrook {
namespace {

std::function<void()> contrastChanged;

class PageContrast final : public ContrastSetting {
public:
    std::optional<ContrastColours> colours() override
    {
        const std::optional<std::vector<int>> rgb = browser::contrastColours();
        if (!rgb || rgb->size() != 8 * 3)
            return std::nullopt;
        auto colour = [&rgb](int i) { return Rgb{(*rgb)[i * 3], (*rgb)[i * 3 + 1], (*rgb)[i * 3 + 2]}; };
        return ContrastColours{colour(0), colour(1), colour(2), colour(3),
                               colour(4), colour(5), colour(6), colour(7)};
    }

    void watch(std::function<void()> changed) override
    {
        contrastChanged = std::move(changed);
        browser::watchContrast();
    }
};

} // namespace

std::unique_ptr<ContrastSetting> makeNativeContrastSetting()
{
    return std::make_unique<PageContrast>();
}

} // namespace numbrook

extern "C" EMSCRIPTEN_KEEPALIVE void numbrook_contrast_changed()
{
    if (numbrook::contrastChanged)
        numbrook::contrastChanged();
}
