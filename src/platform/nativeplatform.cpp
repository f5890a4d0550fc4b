#include "platform/nativeplatform.h"

#include "platform/beeper.h"
#include "platform/identity.h"
#include "platform/native.h"

#include <QApplication>
#include <QInputDevice>
#include <QLocale>
#include <QTime>

#include <algorithm>
#include <random>

namespace numbrook {

NativePlatform::NativePlatform(std::unique_ptr<TextScaleSetting> textScale)
    : m_random(std::random_device{}() * 0x100000001ull),
      m_system(makeNativeSystemAccess()),
      m_contrast(makeNativeContrastSetting()),
      m_textScale(std::move(textScale))
{
}

NativePlatform::~NativePlatform() = default;

int NativePlatform::clockSeconds()
{
    return QTime::currentTime().second();
}

void NativePlatform::reseedRandom(int seed)
{
    m_random.reseed(seed);
}

float NativePlatform::nextRandom()
{
    return m_random.next();
}

void NativePlatform::prepareBeep()
{
    // Loads the sound module, which connects to the sound server and puts the
    // sound in its cache: the first wrong answer would otherwise wait for it.
    if (m_beepTried)
        return;
    m_beepTried = true;
    BeepSetup setup;
    setup.applicationName = kProgramName;
    setup.applicationId = kApplicationId;
    setup.iconName = "numbrook";
    setup.ownSound = (programFolder() + QStringLiteral("/beep.wav")).toStdString();
    setup.failed = [this] {
        QMetaObject::invokeMethod(
            &m_bellRinger, [this] { ringBell(); }, Qt::QueuedConnection);
    };
    m_beep = loadBeeper(setup);
}

void NativePlatform::beep()
{
    // Most desktops keep the window system's bell silent, so the beep is the
    // desktop's event sound; the bell stays for machines without a sound server.
    prepareBeep();
    if (!m_beep || !m_beep->play())
        ringBell();
}

void NativePlatform::ringBell()
{
    QApplication::beep();
}

void NativePlatform::openAddress(const QString& address)
{
    m_system->openAddress(address.toStdString());
}

std::optional<ContrastColours> NativePlatform::highContrast()
{
    return m_contrast->colours();
}

void NativePlatform::watchContrast(std::function<void()> changed)
{
    m_contrast->watch(std::move(changed));
}

TextScale NativePlatform::textScale()
{
    return m_textScale ? m_textScale->scale() : TextScale{};
}

void NativePlatform::watchTextScale(std::function<void()> changed)
{
    if (m_textScale)
        m_textScale->watch(std::move(changed));
}

std::optional<QString> NativePlatform::systemInfoViewer()
{
    const std::optional<std::string> viewer = m_system->systemInfoViewer();
    if (!viewer)
        return std::nullopt;
    return QString::fromStdString(*viewer);
}

bool NativePlatform::startProgram(const QString& path)
{
    return m_system->startProgram(path.toStdString());
}

QStringList preferredLanguages()
{
    return QLocale::system().uiLanguages();
}

// Qt knows the touch screens the window system reports.
bool NativePlatform::pointsByTouch()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace numbrook
