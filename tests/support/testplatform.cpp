/*
 * Stands in for the desktop with plain fields: what the program asks for is answered from values a
 * test sets, and what it does is recorded for the test to read.
 */
#include "testplatform.h"

#include <stdexcept>

namespace numbrook {

void TestPlatform::reseedRandom(int seed)
{
    reseeds.push_back(seed);
    fallbackRandom.reseed(seed);
}

float TestPlatform::nextRandom()
{
    // Scripted values are used up before the fallback generator is touched, and reseeding leaves
    // the script alone.
    if (scriptedRandom.empty())
        return fallbackRandom.next();
    const float value = scriptedRandom.front();
    scriptedRandom.pop_front();
    return value;
}

void TestPlatform::showMessage(const QString& title, const QString& text)
{
    messages.push_back({title, text});
    if (messagesFail)
        throw std::runtime_error("the message box cannot be shown");
}

void TestPlatform::endProgram(int code)
{
    ended = true;
    exitCode = code;
    // The throw leaves this function at once, so the record is made first.
    throw ProgramEnded{code};
}

void TestPlatform::watchContrast(std::function<void()> changed)
{
    ++contrastWatches;
    m_contrastChanged = std::move(changed);
}

void TestPlatform::setContrast(const std::optional<ContrastColours>& colours)
{
    // Stored before the callback runs, so a handler that calls highContrast() gets the new
    // colours.
    contrast = colours;
    if (m_contrastChanged)
        m_contrastChanged();
}

void TestPlatform::watchTextScale(std::function<void()> changed)
{
    ++textScaleWatches;
    m_textScaleChanged = std::move(changed);
}

void TestPlatform::setTextScale(const TextScale& scale)
{
    text = scale;
    if (m_textScaleChanged)
        m_textScaleChanged();
}

bool TestPlatform::startProgram(const QString& path)
{
    if (unstartablePrograms.count(path) > 0)
        return false;
    startedPrograms.push_back(path);
    return true;
}

} // namespace numbrook
