// On Windows the wrong-answer beep is the system's own sound for a plain
// message, which the user sets in the sound settings; no module is needed.
#include "platform/beeper.h"

#include "platform/windows/windowsapi.h"

namespace numbrook {
namespace {

class MessageBeeper final : public Beeper {
public:
    bool play() override { return MessageBeep(MB_OK) != 0; }
};

} // namespace

std::unique_ptr<Beeper> loadBeeper(const BeepSetup&)
{
    return std::make_unique<MessageBeeper>();
}

} // namespace numbrook
