#pragma once

#include <memory>

namespace numbrook {

// The wrong-answer beep through the sound system. On Linux it lives in a
// module of its own (numbrook_beep) that is loaded when the drill window
// opens, so that a run does not load the sound libraries at start-up; Windows
// has a system beep of its own (beeper_windows.cpp).
class Beeper {
public:
    virtual ~Beeper() = default;
    // False when the sound cannot be played; the caller rings the bell then.
    virtual bool play() = 0;
};

// The module's one entry point; returns null where there is no audio output.
inline constexpr char kMakeBeeperSymbol[] = "numbrook_make_beeper";
using MakeBeeper = Beeper* (*)();

// The beeper of this system: on Linux loaded from the module beside the
// program, null if it or the audio output is missing.
std::unique_ptr<Beeper> loadBeeper();

} // namespace numbrook
