#pragma once

#include "platform/beeper.h"
#include "platform/contrast.h"
#include "platform/mixingrandom.h"
#include "platform/platform.h"
#include "platform/systemaccess.h"
#include "platform/textscale.h"

#include <QObject>

#include <memory>

namespace numbrook {

// What the platform of every real run shares, on the desktop and on a page:
// Qt's clock, a random source seeded by the system, a beep through the sound
// system, the system's browser and programs, and its contrast and text size
// settings. How a message is shown and how the run ends are each system's
// own (DesktopPlatform, and a browser's WebPlatform, web/webplatform.h).
class NativePlatform : public Platform {
public:
    // The text size setting where the system has one (makeNativeTextScaleSetting
    // on the desktop); without one text keeps its design's size.
    explicit NativePlatform(std::unique_ptr<TextScaleSetting> textScale = nullptr);
    ~NativePlatform() override;

    int clockSeconds() override;
    void reseedRandom(int seed) override;
    float nextRandom() override;
    void beep() override;
    void prepareBeep() override;
    void openAddress(const QString& address) override;

    std::optional<ContrastColours> highContrast() override;
    void watchContrast(std::function<void()> changed) override;
    TextScale textScale() override;
    void watchTextScale(std::function<void()> changed) override;
    bool pointsByTouch() override;

    std::optional<QString> systemInfoViewer() override;
    bool startProgram(const QString& path) override;

protected:
    // The window system's bell, where the sound system cannot play the beep.
    virtual void ringBell();

private:
    MixingRandom m_random;
    // Plain C++ (the Windows side builds without Qt): its paths and addresses
    // are UTF-8, converted here and nowhere else.
    std::unique_ptr<SystemAccess> m_system;
    std::unique_ptr<ContrastSetting> m_contrast;
    std::unique_ptr<TextScaleSetting> m_textScale;
    // Receives the sound system's late failures on the program's own thread.
    QObject m_bellRinger;
    // Made when the drill window opens, or at the first beep, never at
    // start-up; null where the sound module is missing. Goes before
    // m_bellRinger, so that no failure arrives for a bell no longer there.
    std::unique_ptr<Beeper> m_beep;
    bool m_beepTried = false;
};

} // namespace numbrook
