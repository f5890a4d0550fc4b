// The desktop's contrast setting: GNOME's GSettings key
// org.gnome.desktop.a11y.interface high-contrast, or the desktop portal's
// org.freedesktop.appearance contrast, whichever the desktop gives; high
// contrast is on while either says so.
//
// Both are asked once the first window is on show, over the session bus
// that Qt itself already links (QtDBus): the key through the desktop's own
// `gsettings` tool (GSettingsKey), and again whenever dconf reports a change
// under the key; the portal through an asynchronous call and its change
// signal. Until an answer comes, and where none comes, the design's colours
// stay.
#include "platform/contrast.h"

#include "platform/linux/gsettingskey.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>

namespace numbrook {
namespace {

const QString kInterfaceSchema = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kContrastKey = QStringLiteral("high-contrast");
const QString kContrastKeyPath = QStringLiteral("/org/gnome/desktop/a11y/interface/high-contrast");

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kPortalContrastKey = QStringLiteral("contrast");
// The portal's answer for "higher contrast" (0 is no preference).
constexpr uint kHigherContrast = 1;

// GNOME's high-contrast look: black on white, with links and selections in
// the desktop's dark blue, and disabled text in its dark grey.
constexpr ContrastColours kHighContrastColours{
    {255, 255, 255},
    {0,   0,   0  },
    {255, 255, 255},
    {0,   0,   0  },
    {26,  95,  180},
    {26,  95,  180},
    {255, 255, 255},
    {94,  92,  100},
};

// The portal wraps a setting's value in a variant of its own.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

class DesktopContrast final : public QObject, public ContrastSetting {
    Q_OBJECT
public:
    std::optional<ContrastColours> colours() override
    {
        if (m_gnomeKeyOn || m_portalContrastOn)
            return kHighContrastColours;
        return std::nullopt;
    }

    void watch(std::function<void()> changed) override
    {
        m_changed = std::move(changed);
        if (!sessionBusThere())
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        bus.connect(QString(), kPortalPath, kPortalSettings, QStringLiteral("SettingChanged"), this,
                    SLOT(portalSettingChanged(QDBusMessage)));
        m_gnomeKey.watch(bus, [this](const QByteArray& answer) { setGnomeKey(answer == "true"); });
        askPortal(bus);
    }

private slots:
    // SettingChanged(namespace, key, value), taken whole: QtDBus does not
    // hand a variant argument to a slot of its own type.
    void portalSettingChanged(const QDBusMessage& change)
    {
        const QVariantList arguments = change.arguments();
        if (arguments.size() == 3 && arguments[0].toString() == kAppearance &&
            arguments[1].toString() == kPortalContrastKey)
            setPortalContrast(unwrapped(arguments[2]));
    }

private:
    void askPortal(QDBusConnection& bus)
    {
        QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalSettings,
                                                           QStringLiteral("Read"));
        read << kAppearance << kPortalContrastKey;
        auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(read), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
            const QDBusPendingReply<QDBusVariant> reply = *call;
            // A portal without the setting answers with an error: no preference.
            if (reply.isValid())
                setPortalContrast(unwrapped(reply.value().variant()));
            call->deleteLater();
        });
    }

    void setGnomeKey(bool on)
    {
        if (on == m_gnomeKeyOn)
            return;
        m_gnomeKeyOn = on;
        m_changed();
    }

    void setPortalContrast(const QVariant& value)
    {
        const bool on = value.toUInt() == kHigherContrast;
        if (on == m_portalContrastOn)
            return;
        m_portalContrastOn = on;
        m_changed();
    }

    std::function<void()> m_changed;
    bool m_gnomeKeyOn = false;
    bool m_portalContrastOn = false;
    GSettingsKey m_gnomeKey{kInterfaceSchema, kContrastKey, kContrastKeyPath};
};

} // namespace

std::unique_ptr<ContrastSetting> makeNativeContrastSetting()
{
    return std::make_unique<DesktopContrast>();
}

} // namespace numbrook

#include "contrast.moc"
