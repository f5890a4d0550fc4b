#pragma once

#include "mixingrandom.h"
#include "platform.h"

#include <deque>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace numbrook {

// A platform that tests control and observe: a settable clock, scripted
// random values, and a record of beeps, message boxes, opened addresses and
// started programs. endProgram records the end and stops the handler.
class TestPlatform final : public Platform {
public:
    struct Message {
        std::string title;
        std::string text;
    };

    std::string clock = "12:00:00";
    std::deque<float> scriptedRandom;      // used first, front to back
    MixingRandom fallbackRandom{0x5eed};   // once the script runs out
    std::vector<int> reseeds;
    int beeps = 0;
    int beepPreparations = 0;
    std::vector<Message> messages;
    std::vector<std::string> openedAddresses;
    bool ended = false;
    int exitCode = -1;

    // Registry stand-in: (root, key, value name) -> text.
    std::map<std::tuple<std::uint32_t, std::string, std::string>, std::string> registry;
    std::set<std::string> existingFiles;
    std::set<std::string> unstartablePrograms;
    std::vector<std::string> startedPrograms;

    std::string timeOfDay() override { return clock; }
    void reseedRandom(int seed) override;
    float nextRandom() override;
    void beep() override { ++beeps; }
    void prepareBeep() override { ++beepPreparations; }
    void showMessage(const std::string& title, const std::string& text) override;
    void openAddress(const std::string& address) override { openedAddresses.push_back(address); }
    [[noreturn]] void endProgram(int exitCode) override;

    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal) override;
    bool fileExists(const std::string& path) override { return existingFiles.count(path) > 0; }
    bool startProgram(const std::string& path) override;
};

} // namespace numbrook
