#pragma once

#include <functional>
#include <memory>
#include <string>

namespace numbrook {

// The wrong-answer beep through the sound system. On Linux it lives in a
// module of its own (numbrook_beep) that is loaded when the drill window
// opens, so that a run does not load the sound libraries at start-up; Windows
// has a system beep of its own (windows/beeper.cpp), and a browser page plays
// it through Web Audio (web/beeper.cpp).
class Beeper {
public:
    virtual ~Beeper() = default;
    // Never waits for the sound system. False when the sound cannot be played
    // now; the caller rings the bell then. A failure that shows only once the
    // sound system has answered is reported through BeepSetup::failed.
    virtual bool play() = 0;
};

// What the sound system is told about the program, and where it reports back.
struct BeepSetup {
    std::string applicationName;
    std::string applicationId; // the name of the desktop entry
    std::string iconName;
    // The program's own beep, a sound file played where the desktop's sound
    // theme has no bell.
    std::string ownSound;
    // Called, from a thread of the beeper's own, when a beep that play()
    // took could not be played; not called once the beeper is gone.
    std::function<void()> failed;
};

// The module's one entry point; returns null where there is no sound system.
inline constexpr char kMakeBeeperSymbol[] = "numbrook_make_beeper";
using MakeBeeper = Beeper* (*)(const BeepSetup&);

// The beeper of this system: on Linux loaded from the module beside the
// program, null if the module is missing.
std::unique_ptr<Beeper> loadBeeper(const BeepSetup& setup);

} // namespace numbrook
