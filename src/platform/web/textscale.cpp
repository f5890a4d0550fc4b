// The browser's text size: the font size its user set, which the page's
// root takes. A browser tells a page of no change to it; the next visit
// follows a change.
#include "platform/textscale.h"

#include "platform/web/browser.h"

#include <optional>

namespace numbrook {
namespace {

class BrowserTextScale final : public TextScaleSetting {
public:
    TextScale scale() override
    {
        if (!m_scale)
            m_scale = TextScale{clampedTextScale(browser::textScale()), false};
        return *m_scale;
    }
    void watch(std::function<void()> changed) override { (void)changed; }

private:
    std::optional<TextScale> m_scale;
};

} // namespace

std::unique_ptr<TextScaleSetting> makeNativeTextScaleSetting()
{
    return std::make_unique<BrowserTextScale>();
}

} // namespace numbrook
