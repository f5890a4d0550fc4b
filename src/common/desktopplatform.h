#pragma once

#include "beeper.h"
#include "mixingrandom.h"
#include "platform.h"

#include <memory>

namespace numbrook {

// The platform of a real run: the system clock, the window system's message
// boxes, a beep through the sound system, the desktop's browser and programs.
class DesktopPlatform final : public Platform {
public:
    DesktopPlatform();
    ~DesktopPlatform() override;

    std::string timeOfDay() override;
    void reseedRandom(int seed) override;
    float nextRandom() override;
    void beep() override;
    void prepareBeep() override;
    void showMessage(const std::string& title, const std::string& text) override;
    void openAddress(const std::string& address) override;
    [[noreturn]] void endProgram(int exitCode) override;

    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal) override;
    bool fileExists(const std::string& path) override;
    bool startProgram(const std::string& path) override;

private:
    MixingRandom m_random;
    std::unique_ptr<SystemAccess> m_system;
    // Made when the drill window opens, or at the first beep, never at
    // start-up; null where there is no audio output.
    std::unique_ptr<Beeper> m_beep;
    bool m_beepTried = false;
};

} // namespace numbrook
