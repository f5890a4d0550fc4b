/*
 * Turns each C++ call into a call of the same-named method on the module's numbrookBrowser object,
 * with embind converting arguments and results. Nothing is kept between calls: the object is
 * looked up each time, so it must be on the module before the first.
 */
#include "platform/web/browser.h"

#include <emscripten/val.h>

namespace numbrook::browser {
namespace {

// The browser's side of each call: browser.js.
emscripten::val script()
{
    return emscripten::val::module_property("numbrookBrowser");
}

} // namespace

std::optional<std::string> storedText(const std::string& key)
{
    const emscripten::val text = script().call<emscripten::val>("storedText", key);
    // Null or undefined becomes nothing, while an empty string still counts as stored text.
    if (!text.isString())
        return std::nullopt;
    return text.as<std::string>();
}

bool storeText(const std::string& key, const std::string& text)
{
    return script().call<bool>("storeText", key, text);
}

void prepareSound(const std::string& wavBytes)
{
    // The view points into WebAssembly memory without copying, so the script must copy whatever
    // bytes it needs after this call returns.
    script().call<void>("prepareSound",
                        emscripten::typed_memory_view(
                            wavBytes.size(), reinterpret_cast<const unsigned char*>(wavBytes.data())));
}

bool playSound()
{
    return script().call<bool>("playSound");
}

void openInNewTab(const std::string& address)
{
    script().call<void>("openInNewTab", address);
}

void showEndPage(const std::string& heading, const std::string& text)
{
    script().call<void>("showEndPage", heading, text);
}

std::optional<std::vector<int>> contrastColours()
{
    const emscripten::val rgb = script().call<emscripten::val>("contrastColours");
    if (rgb.isNull())
        return std::nullopt;
    return emscripten::vecFromJSArray<int>(rgb);
}

void watchContrast()
{
    script().call<void>("watchContrast");
}

bool pointsByTouch()
{
    return script().call<bool>("pointsByTouch");
}

double textScale()
{
    return script().call<double>("textScale");
}

} // namespace numbrook::browser
