// The desktop's text size: GNOME's GSettings key
// org.gnome.desktop.interface text-scaling-factor, read as the contrast key
// is (GSettingsKey): once the first window is on show, and again at every
// change, without the GSettings libraries. Until it answers, and where
// nothing answers, text keeps its design's size.
//
// On X11 (and XWayland) GNOME's settings daemon also writes the factor into
// Xft.dpi, 96 dots per inch times the factor (and times the desktop's own
// scale), and Qt scales every window by Xft.dpi over 96. What that scale
// already gives is not given twice: only what is left of the factor grows
// the text. Elsewhere, and where nothing set Xft.dpi (a desktop without
// GNOME's daemon), the whole factor does. Qt's own font does not follow
// the key.
#include "platform/textscale.h"

#include "platform/linux/gnometextscale.h"
#include "platform/linux/gsettingskey.h"

#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace numbrook {
namespace {

const QString kInterfaceSchema = QStringLiteral("org.gnome.desktop.interface");
const QString kTextScaleKey = QStringLiteral("text-scaling-factor");
const QString kTextScaleKeyPath = QStringLiteral("/org/gnome/desktop/interface/text-scaling-factor");

// The type names GVariant's text puts before a number.
constexpr std::array<QByteArrayView, 8> kNumberTypes{"byte",   "int16", "uint16", "int32",
                                                     "uint32", "int64", "uint64", "double"};

// How much of the text size X11's Xft.dpi already gives every window.
double textOfScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->handle())
        return 1;
    const QPlatformScreen* native = screen->handle();
    return native->logicalDpi().first / native->logicalBaseDpi().first;
}

class GnomeTextScale final : public TextScaleSetting {
public:
    TextScale scale() override { return {textScaleLeft(m_asked, textOfScreen()), false}; }

    void watch(std::function<void()> changed) override
    {
        m_changed = std::move(changed);
        if (!sessionBusThere())
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            return;
        m_key.watch(bus, [this](const QByteArray& answer) {
            const double asked = gnomeTextScale(answer);
            if (asked == m_asked)
                return;
            m_asked = asked;
            m_changed();
        });
    }

private:
    std::function<void()> m_changed;
    double m_asked = kSmallestTextScale;
    GSettingsKey m_key{kInterfaceSchema, kTextScaleKey, kTextScaleKeyPath};
};

} // namespace

std::optional<double> gsettingsNumber(QByteArrayView answer)
{
    QByteArray text = answer.trimmed().toByteArray();
    const qsizetype space = text.indexOf(' ');
    if (space > 0) {
        const QByteArrayView type(text.constData(), space);
        if (std::find(kNumberTypes.begin(), kNumberTypes.end(), type) == kNumberTypes.end())
            return std::nullopt;
        text = text.mid(space + 1).trimmed();
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    return number;
}

double gnomeTextScale(QByteArrayView answer)
{
    return clampedTextScale(gsettingsNumber(answer).value_or(kSmallestTextScale));
}

double textScaleLeft(double asked, double textOfScreen)
{
    return clampedTextScale(textOfScreen > 0 ? asked / textOfScreen : asked);
}

std::unique_ptr<TextScaleSetting> makeNativeTextScaleSetting()
{
    return std::make_unique<GnomeTextScale>();
}

} // namespace numbrook
