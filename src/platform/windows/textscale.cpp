// Windows' "Make text bigger" (the text size of the accessibility settings):
// the user's TextScaleFactor, read at once at start, since a registry value
// costs next to nothing to read, and again whenever the key changes (the
// registry's own notification, which also reports a change made by another
// program) or Windows tells the program's windows that a setting changed
// (WM_SETTINGCHANGE). Windows grows its own fonts by the factor itself,
// those of menus, window titles and message boxes, and Qt's font is one of
// them: only the fonts the program chooses are left to grow.
#include "platform/textscale.h"

#include "platform/windows/textscalefactor.h"
#include "platform/windows/windowsapi.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWinEventNotifier>

namespace numbrook {
namespace {

// The key above the setting's, watched with all its keys below until the
// setting's own key is made, the first time the user sets a text size.
constexpr char kAboveTextScaleKey[] = "Software\\Microsoft";

std::optional<std::uint32_t> readTextScalePercent()
{
    DWORD percent = 0;
    DWORD size = sizeof(percent);
    if (RegGetValueA(HKEY_CURRENT_USER, kTextScaleKey, kTextScaleValue, RRF_RT_REG_DWORD, nullptr, &percent,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return percent;
}

class WindowsTextScale final : public TextScaleSetting, public QAbstractNativeEventFilter {
public:
    WindowsTextScale()
        : m_percent(readTextScalePercent())
    {
    }

    ~WindowsTextScale() override
    {
        if (m_changed && QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        m_notifier.reset();
        closeKey();
        if (m_keyChanged)
            CloseHandle(m_keyChanged);
    }

    TextScale scale() override { return {windowsTextScale(m_percent), true}; }

    void watch(std::function<void()> changed) override
    {
        m_changed = std::move(changed);
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_keyChanged = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (m_keyChanged) {
            m_notifier = std::make_unique<QWinEventNotifier>(m_keyChanged);
            QObject::connect(m_notifier.get(), &QWinEventNotifier::activated, m_notifier.get(), [this] {
                askToBeNotified();
                readAgain();
            });
            askToBeNotified();
        }
        // A change between the start and now.
        readAgain();
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType == "windows_generic_MSG" &&
            static_cast<const MSG*>(message)->message == WM_SETTINGCHANGE)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [this] { readAgain(); }, Qt::QueuedConnection);
        return false;
    }

private:
    // The registry tells of one change only: asked again after each.
    void askToBeNotified()
    {
        // The setting's own key may be there by now.
        if (m_watchingAbove)
            closeKey();
        for (int tries = 0; tries < 2; ++tries) {
            if (!m_key)
                openKey();
            if (!m_key)
                return;
            if (RegNotifyChangeKeyValue(m_key, m_watchingAbove ? TRUE : FALSE,
                                        REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET, m_keyChanged,
                                        TRUE) == ERROR_SUCCESS)
                return;
            // The key was deleted: the one above it, then.
            closeKey();
        }
    }

    void openKey()
    {
        m_watchingAbove =
            RegOpenKeyExA(HKEY_CURRENT_USER, kTextScaleKey, 0, KEY_NOTIFY, &m_key) != ERROR_SUCCESS;
        if (m_watchingAbove &&
            RegOpenKeyExA(HKEY_CURRENT_USER, kAboveTextScaleKey, 0, KEY_NOTIFY, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }

    void closeKey()
    {
        if (m_key)
            RegCloseKey(m_key);
        m_key = nullptr;
    }

    void readAgain()
    {
        const std::optional<std::uint32_t> percent = readTextScalePercent();
        if (percent == m_percent)
            return;
        m_percent = percent;
        m_changed();
    }

    std::optional<std::uint32_t> m_percent;
    std::function<void()> m_changed;
    HANDLE m_keyChanged = nullptr;
    std::unique_ptr<QWinEventNotifier> m_notifier;
    HKEY m_key = nullptr;
    bool m_watchingAbove = false;
};

} // namespace

double windowsTextScale(std::optional<std::uint32_t> percent)
{
    if (!percent || *percent == 0)
        return kSmallestTextScale;
    return clampedTextScale(*percent / 100.0, kLargestWindowsTextScale / 100.0);
}

std::unique_ptr<TextScaleSetting> makeNativeTextScaleSetting()
{
    return std::make_unique<WindowsTextScale>();
}

} // namespace numbrook
