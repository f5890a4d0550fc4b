#include "testplatform.h"

namespace numbrook {

void TestPlatform::reseedRandom(int seed)
{
    reseeds.push_back(seed);
    fallbackRandom.reseed(seed);
}

float TestPlatform::nextRandom()
{
    if (scriptedRandom.empty())
        return fallbackRandom.next();
    const float value = scriptedRandom.front();
    scriptedRandom.pop_front();
    return value;
}

void TestPlatform::showMessage(const std::string& title, const std::string& text)
{
    messages.push_back({title, text});
}

void TestPlatform::endProgram(int code)
{
    ended = true;
    exitCode = code;
    throw ProgramEnded{code};
}

bool TestPlatform::GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                               const std::string& SubKeyRef, std::string& KeyVal)
{
    const auto found = registry.find({KeyRoot, KeyName, SubKeyRef});
    if (found == registry.end()) {
        KeyVal.clear();
        return false;
    }
    KeyVal = found->second;
    return true;
}

bool TestPlatform::startProgram(const std::string& path)
{
    if (unstartablePrograms.count(path) > 0)
        return false;
    startedPrograms.push_back(path);
    return true;
}

} // namespace numbrook
