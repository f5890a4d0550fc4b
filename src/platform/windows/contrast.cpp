// Windows' contrast themes: SystemParametersInfoW(SPI_GETHIGHCONTRAST) says
// whether one is on, and the system colours are then the theme's. Windows
// tells every window when either changes.
#include "platform/contrast.h"

#include "platform/windows/contrasttheme.h"
#include "platform/windows/windowsapi.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

namespace numbrook {
namespace {

// GetSysColor packs a colour with red in the lowest byte, so 0x000080FF comes out as red 255,
// green 128, blue 0.
Rgb systemColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

} // namespace

std::optional<ContrastColours> contrastThemeColours(const HIGHCONTRASTW* answer)
{
    if (!answer || (answer->dwFlags & HCF_HIGHCONTRASTON) == 0)
        return std::nullopt;
    // Filled in by position: the order of these eight has to match that of ContrastColours.
    return ContrastColours{systemColour(COLOR_WINDOW),        systemColour(COLOR_WINDOWTEXT),
                           systemColour(COLOR_BTNFACE),       systemColour(COLOR_BTNTEXT),
                           systemColour(COLOR_HOTLIGHT),      systemColour(COLOR_HIGHLIGHT),
                           systemColour(COLOR_HIGHLIGHTTEXT), systemColour(COLOR_GRAYTEXT)};
}

namespace {

class ContrastTheme final : public ContrastSetting, public QAbstractNativeEventFilter {
public:
    ~ContrastTheme() override
    {
        // m_changed is set only by watch(), so it also tells whether the filter was installed. The
        // application object may already be gone when this one is destroyed.
        if (m_changed && QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    std::optional<ContrastColours> colours() override
    {
        HIGHCONTRASTW setting{};
        // Windows checks the structure's size before it fills it in; without it the call fails and
        // no theme would be reported.
        setting.cbSize = sizeof(setting);
        const bool answered = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(setting), &setting, 0) != 0;
        return contrastThemeColours(answered ? &setting : nullptr);
    }

    void watch(std::function<void()> changed) override
    {
        m_changed = std::move(changed);
        // Installed after m_changed is set, as the filter passes it on without a check for an
        // empty function.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        // Only for this event type is message known to point to a MSG, so the test has to come
        // before the cast.
        if (eventType != "windows_generic_MSG")
            return false;
        const UINT kind = static_cast<const MSG*>(message)->message;
        // Qt reads the new system colours on the same messages: the program's
        // own follow once it has.
        if (kind == WM_SETTINGCHANGE || kind == WM_SYSCOLORCHANGE || kind == WM_THEMECHANGED)
            QMetaObject::invokeMethod(QCoreApplication::instance(), m_changed, Qt::QueuedConnection);
        // False lets the message travel on to Qt, which needs it too.
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

std::unique_ptr<ContrastSetting> makeNativeContrastSetting()
{
    return std::make_unique<ContrastTheme>();
}

} // namespace numbrook
