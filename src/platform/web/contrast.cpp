// The browser's contrast setting: the media features forced-colors: active
// (the system's contrast theme, or the browser's own forced colours) and
// prefers-contrast: more. While either matches, the program draws with the
// page's system colours (CSS Canvas, CanvasText, LinkText and their kin), and
// the browser reports every change of either feature.
#include "platform/contrast.h"

#include <array>
#include <emscripten.h>

namespace numbrook {
namespace {

// The JavaScript inside EM_JS is the browser's, not C++: clang-format leaves it be.
// clang-format off

// Fills rgb with the system colours' red, green and blue components, in the
// order of ContrastColours, and returns 1 while the page asks for high
// contrast, else 0. A probe element reads each colour as the page would draw
// it; forced colours would paint over the probe's own, so it opts out of them.
EM_JS(int, js_contrast_colours, (int* rgb), {
    try {
        var asked = window.matchMedia('(forced-colors: active)').matches ||
                    window.matchMedia('(prefers-contrast: more)').matches;
        if (!asked)
            return 0;
        var names = ['Canvas', 'CanvasText', 'ButtonFace', 'ButtonText', 'LinkText', 'Highlight',
                     'HighlightText', 'GrayText'];
        var probe = document.createElement('span');
        probe.style.forcedColorAdjust = 'none';
        probe.style.display = 'none';
        document.body.appendChild(probe);
        for (var i = 0; i < names.length; ++i) {
            probe.style.color = names[i];
            var parts = getComputedStyle(probe).color.match(/[0-9.]+/g) || [0, 0, 0];
            for (var c = 0; c < 3; ++c)
                HEAP32[(rgb >> 2) + i * 3 + c] = Math.round(Number(parts[c]));
        }
        probe.remove();
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, js_watch_contrast, (), {
    var report = function() { _numbrook_contrast_changed(); };
    ['(forced-colors: active)', '(prefers-contrast: more)'].forEach(function(query) {
        try {
            window.matchMedia(query).addEventListener('change', report);
        } catch (e) {
            // A browser that knows neither feature never asks for high contrast.
        }
    });
});
// clang-format on

std::function<void()> contrastChanged;

class PageContrast final : public ContrastSetting {
public:
    std::optional<ContrastColours> colours() override
    {
        std::array<int, 8 * 3> rgb{};
        if (!js_contrast_colours(rgb.data()))
            return std::nullopt;
        auto colour = [&rgb](int i) { return Rgb{rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]}; };
        return ContrastColours{colour(0), colour(1), colour(2), colour(3),
                               colour(4), colour(5), colour(6), colour(7)};
    }

    void watch(std::function<void()> changed) override
    {
        contrastChanged = std::move(changed);
        js_watch_contrast();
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
