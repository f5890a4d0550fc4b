// In a browser the wrong-answer beep is the program's own sound through Web
// Audio. The browser lets a page make sound only after the child has pressed
// a key or clicked, which opening the drill window always follows.
#include "platform/beeper.h"

#include "platform/web/browser.h"

#include <fstream>
#include <iterator>

namespace numbrook {
namespace {

class WebAudioBeeper final : public Beeper {
public:
    explicit WebAudioBeeper(std::string wav)
        : m_wav(std::move(wav))
    {
        browser::prepareSound(m_wav);
    }
    bool play() override { return browser::playSound(); }

private:
    std::string m_wav;
};

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

std::unique_ptr<Beeper> loadBeeper(const BeepSetup& setup)
{
    return std::make_unique<WebAudioBeeper>(readFile(setup.ownSound));
}

} // namespace numbrook
