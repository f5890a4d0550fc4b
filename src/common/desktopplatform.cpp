#include "desktopplatform.h"

#include "beeper.h"

#include <QApplication>
#include <QMessageBox>
#include <QTime>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace numbrook {

DesktopPlatform::DesktopPlatform()
    : m_random(std::random_device{}() * 0x100000001ull), m_system(makeNativeSystemAccess())
{
}

DesktopPlatform::~DesktopPlatform() = default;

std::string DesktopPlatform::timeOfDay()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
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
    // Loads the sound module, opens the audio output and reads the sound,
    // which the first wrong answer would otherwise wait for.
    if (!m_beepTried) {
        m_beepTried = true;
        m_beep = loadBeeper();
    }
}

void DesktopPlatform::beep()
{
    // Most desktops keep the window system's bell silent, so the beep is a
    // sound of the program's own; the bell stays for machines without audio.
    prepareBeep();
    if (!m_beep || !m_beep->play())
        QApplication::beep();
}

void DesktopPlatform::showMessage(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void DesktopPlatform::openAddress(const std::string& address)
{
    m_system->openAddress(address);
}

void DesktopPlatform::endProgram(int exitCode)
{
    // At once: no further handler runs and nothing is saved on the way out.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

bool DesktopPlatform::GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                                  const std::string& SubKeyRef, std::string& KeyVal)
{
    return m_system->GetKeyValue(KeyRoot, KeyName, SubKeyRef, KeyVal);
}

bool DesktopPlatform::fileExists(const std::string& path)
{
    return m_system->fileExists(path);
}

bool DesktopPlatform::startProgram(const std::string& path)
{
    return m_system->startProgram(path);
}

} // namespace numbrook
