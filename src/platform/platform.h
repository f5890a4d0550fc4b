#pragma once

#include "platform/contrast.h"
#include "platform/textscale.h"

#include <QString>

#include <functional>
#include <optional>

namespace numbrook {

// Everything the program asks of the world outside its own memory, so that
// tests can stand in for it: the clock, the random source, the beep, message
// boxes, the contrast and text size settings, the system information viewer,
// web addresses and the end of the run.
class Platform {
public:
    virtual ~Platform() = default;

    // The seconds of the time of day, 0 to 59.
    virtual int clockSeconds() = 0;

    // The random source: reseeding mixes the seed into the current state
    // rather than restarting the sequence.
    virtual void reseedRandom(int seed) = 0;
    // A uniform value with 0 <= r < 1.
    virtual float nextRandom() = 0;

    virtual void beep() = 0;
    // Readies the beep before a wrong answer can need it, so that the first
    // beep sounds as soon as the later ones. Where the beep needs no
    // preparation there is nothing to do.
    virtual void prepareBeep() { }
    // A message box with a single OK button: modal, and on the desktop it is
    // closed before this returns.
    virtual void showMessage(const QString& title, const QString& text) = 0;

    // The path of the system information viewer the system names, or nothing
    // where it names none (then "System Info..." says it is unavailable).
    virtual std::optional<QString> systemInfoViewer() = 0;
    // Starts the program at path in a normal, focused window, without waiting
    // for it. Returns false if it could not be started.
    virtual bool startProgram(const QString& path) = 0;
    // Hands a web address to the user's default program; the outcome is not looked at.
    virtual void openAddress(const QString& address) = 0;

    // The system's colours while its user asks for high contrast; nothing
    // while they do not, where the system has no such setting, or before it
    // has answered. Cheap, and never waits: the program asks it at start.
    virtual std::optional<ContrastColours> highContrast() { return std::nullopt; }
    // From now on calls changed, on the program's own thread, whenever the
    // answer of highContrast() may have changed. Called once the first window
    // is on show: whatever the system needs to answer waits until then.
    virtual void watchContrast(std::function<void()> changed) { (void)changed; }

    // The text size the user asks of every program (platform/textscale.h):
    // the design's size where the system has no such setting, or before it
    // has answered. Cheap, and never waits: the program asks it at start.
    virtual TextScale textScale() { return {}; }
    // From now on calls changed, on the program's own thread, whenever the
    // answer of textScale() may have changed. Called once the first window
    // is on show: whatever the system needs to answer waits until then.
    virtual void watchTextScale(std::function<void()> changed) { (void)changed; }

    // Whether the user points with a finger (a touch screen, where the system
    // says it is the pointer): then every control takes a finger's press.
    virtual bool pointsByTouch() { return false; }

    // Ends the program at once: no further handler runs and nothing is saved.
    // The real implementation never returns; a test implementation throws
    // ProgramEnded so that the handler stops where the program would have.
    [[noreturn]] virtual void endProgram(int exitCode) = 0;

    // Called once the program has written a file into the user's own data
    // folder. Where that folder is kept in storage of its own (a browser's),
    // the files go there now; elsewhere they are already where they stay.
    virtual void userDataWritten() { }
};

// Thrown by a test platform's endProgram to stop the running handler.
struct ProgramEnded {
    int exitCode = 0;
};

} // namespace numbrook
