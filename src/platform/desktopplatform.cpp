#include "platform/desktopplatform.h"

#include "platform/beeper.h"
#include "platform/identity.h"
#include "platform/native.h"

#include <QApplication>
#include <QInputDevice>
#include <QLocale>
#include <QMessageBox>
#include <QTime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace numbrook {

DesktopPlatform::DesktopPlatform(std::unique_ptr<TextScaleSetting> textScale)
    : m_random(std::random_device{}() * 0x100000001ull),
      m_system(makeNativeSystemAccess()),
      m_contrast(makeNativeContrastSetting()),
      m_textScale(std::move(textScale))
{
}

DesktopPlatform::~DesktopPlatform() = default;

int DesktopPlatform::clockSeconds()
{
    return QTime::currentTime().second();
}

void DesktopPlatform::reseedRandom(int seed)
{
    m_random.reseed(seed);
}

float DesktopPlatform::nextRandom()
{
    return m_random.next();
}

void DesktopPlatform::prepareBeep()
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

void DesktopPlatform::beep()
{
    // Most desktops keep the window system's bell silent, so the beep is the
    // desktop's event sound; the bell stays for machines without a sound server.
    prepareBeep();
    if (!m_beep || !m_beep->play())
        ringBell();
}

void DesktopPlatform::ringBell()
{
    QApplication::beep();
}

void DesktopPlatform::showMessage(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void DesktopPlatform::openAddress(const QString& address)
{
    m_system->openAddress(address.toStdString());
}

void DesktopPlatform::endProgram(int exitCode)
{
    // At once: no further handler runs and nothing is saved on the way out.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

std::optional<ContrastColours> DesktopPlatform::highContrast()
{
    return m_contrast->colours();
}

void DesktopPlatform::watchContrast(std::function<void()> changed)
{
    m_contrast->watch(std::move(changed));
}

TextScale DesktopPlatform::textScale()
{
    return m_textScale ? m_textScale->scale() : TextScale{};
}

void DesktopPlatform::watchTextScale(std::function<void()> changed)
{
    if (m_textScale)
        m_textScale->watch(std::move(changed));
}

std::optional<QString> DesktopPlatform::systemInfoViewer()
{
    const std::optional<std::string> viewer = m_system->systemInfoViewer();
    if (!viewer)
        return std::nullopt;
    return QString::fromStdString(*viewer);
}

bool DesktopPlatform::startProgram(const QString& path)
{
    return m_system->startProgram(path.toStdString());
}

QStringList preferredLanguages()
{
    return QLocale::system().uiLanguages();
}

// Qt knows the touch screens the window system reports.
bool DesktopPlatform::pointsByTouch()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace numbrook
