// On Windows the wrong-answer beep is the system's own sound for a plain
// message, which the user sets in the sound settings; no module is needed.
#ifdef _WIN32

#include "beeper.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace numbrook {
namespace {

class MessageBeeper final : public Beeper {
public:
    bool play() override { return MessageBeep(MB_OK) != 0; }
};

} // namespace

std::unique_ptr<Beeper> loadBeeper()
{
    return std::make_unique<MessageBeeper>();
}

} // namespace numbrook

#endif // _WIN32
