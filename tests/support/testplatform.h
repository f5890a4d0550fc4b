#pragma once

#include "platform/mixingrandom.h"
#include "platform/platform.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace numbrook {

// A platform that tests control and observe: a settable clock, scripted
// random values, a settable system information viewer, contrast setting and text size, and a record of beeps,
// message boxes, opened addresses and started programs; message boxes can be made to fail. endProgram records the
// end and stops the handler.
class TestPlatform final : public Platform {
public:
    struct Message {
        QString title;
        QString text;
    };

    int seconds = 0;                     // the clock's seconds
    std::deque<float> scriptedRandom;    // used first, front to back
    MixingRandom fallbackRandom{0x5eed}; // once the script runs out
    std::vector<int> reseeds;
    int beeps = 0;
    int beepPreparations = 0;
    std::vector<Message> messages;
    bool messagesFail = false; // each message is recorded, then its box fails
    QStringList openedAddresses;
    int userDataWrites = 0;
    bool ended = false;
    int exitCode = -1;

    std::optional<ContrastColours> contrast; // the system's high-contrast colours while it asks for them
    int contrastWatches = 0;
    TextScale text; // the text size the user asks for
    int textScaleWatches = 0;

    bool touch = false; // a finger is the pointer

    std::optional<QString> viewer; // the system information viewer, if any
    std::set<QString> unstartablePrograms;
    QStringList startedPrograms;

    int clockSeconds() override { return seconds; }
    void reseedRandom(int seed) override;
    float nextRandom() override;
    void beep() override { ++beeps; }
    void prepareBeep() override { ++beepPreparations; }
    void showMessage(const QString& title, const QString& text) override;
    void openAddress(const QString& address) override { openedAddresses.push_back(address); }
    [[noreturn]] void endProgram(int exitCode) override;
    void userDataWritten() override { ++userDataWrites; }
    std::optional<ContrastColours> highContrast() override { return contrast; }
    void watchContrast(std::function<void()> changed) override;
    // The user changes the system's contrast setting while the program runs.
    void setContrast(const std::optional<ContrastColours>& colours);
    TextScale textScale() override { return text; }
    void watchTextScale(std::function<void()> changed) override;
    // The user changes the system's text size while the program runs.
    void setTextScale(const TextScale& scale);

    bool pointsByTouch() override { return touch; }

    std::optional<QString> systemInfoViewer() override { return viewer; }
    bool startProgram(const QString& path) override;

private:
    std::function<void()> m_contrastChanged;
    std::function<void()> m_textScaleChanged;
};

} // namespace numbrook
