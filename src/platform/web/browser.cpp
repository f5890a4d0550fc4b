#include "platform/web/browser.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <memory>
#include <vector>

namespace {

// Each function catches what the browser throws: a page without storage, a
// blocked pop-up or a missing audio interface is no failure of the program.

// The JavaScript inside EM_JS is the browser's, not C++: clang-format leaves it be.
// clang-format off
EM_JS(int, js_stored_text, (const char* key, char* buffer, int size), {
    try {
        var text = window.localStorage.getItem(UTF8ToString(key));
        if (text === null)
            return -1;
        var length = lengthBytesUTF8(text);
        if (length < size)
            stringToUTF8(text, buffer, size);
        return length;
    } catch (e) {
        return -1;
    }
});

EM_JS(int, js_store_text, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        return 1;
    } catch (e) {
        return 0;
    }
});

EM_JS(void, js_prepare_sound, (const unsigned char* wav, int size), {
    try {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context)
            return;
        if (!Module.numbrookSound)
            Module.numbrookSound = {context: new Context(), buffer: null, decoding: false};
        var sound = Module.numbrookSound;
        if (sound.context.state === 'suspended')
            sound.context.resume();
        if (!sound.buffer && !sound.decoding && size > 0) {
            sound.decoding = true;
            var bytes = HEAPU8.slice(wav, wav + size);
            sound.context.decodeAudioData(bytes.buffer).then(
                function(buffer) { sound.buffer = buffer; },
                function() { sound.decoding = false; });
        }
    } catch (e) {
        console.warn("Numbrook: no sound in this browser: " + e);
    }
});

EM_JS(int, js_play_sound, (), {
    try {
        var sound = Module.numbrookSound;
        if (!sound)
            return 0;
        var context = sound.context;
        if (context.state === 'suspended')
            context.resume();
        if (sound.buffer) {
            var source = context.createBufferSource();
            source.buffer = sound.buffer;
            source.connect(context.destination);
            source.start();
        } else {
            // Until the program's own beep is decoded: a short tone.
            var tone = context.createOscillator();
            var volume = context.createGain();
            tone.frequency.value = 880;
            volume.gain.value = 0.25;
            tone.connect(volume);
            volume.connect(context.destination);
            tone.start();
            tone.stop(context.currentTime + 0.15);
        }
        return 1;
    } catch (e) {
        return 0;
    }
});

// The page's own call rather than QDesktopServices::openUrl: Qt 6.8.2's
// (qwasmservices.cpp) opens the tab without "noopener", which leaves the
// maker's page a handle on this one.
EM_JS(void, js_open_in_new_tab, (const char* address), {
    try {
        window.open(UTF8ToString(address), '_blank', 'noopener');
    } catch (e) {
    }
});

EM_JS(void, js_set_page_language, (const char* language, int rightToLeft), {
    document.documentElement.lang = UTF8ToString(language);
    document.documentElement.dir = rightToLeft ? 'rtl' : 'ltr';
});

EM_JS(void, js_show_end_page, (const char* heading, const char* text), {
    var page = document.createElement('main');
    page.setAttribute('role', 'main');
    page.style.cssText = 'font: 20px sans-serif; margin: 3em auto; max-width: 40em; padding: 0 1em;';
    page.dir = 'auto';
    var title = document.createElement('h1');
    title.textContent = UTF8ToString(heading);
    page.appendChild(title);
    UTF8ToString(text).split('\n').forEach(function(line) {
        var paragraph = document.createElement('p');
        paragraph.textContent = line;
        page.appendChild(paragraph);
    });
    document.body.replaceChildren(page);
    document.title = UTF8ToString(heading);
});

// Qt's text input element, which the browser focuses while a text box has
// the focus, so that an on-screen keyboard opens for it: set for numbers (1)
// or letters (0), or left as it is (-1); and focused, if asked.
EM_JS(void, js_text_input, (int numbers, int focus), {
    var input = Module['numbrookQtPage'].textInput();
    if (!input)
        return;
    if (focus)
        input.focus();
    if (numbers < 0)
        return;
    input.setAttribute('inputmode', numbers ? 'numeric' : 'text');
    input.setAttribute('enterkeyhint', 'enter');
    input.setAttribute('autocomplete', 'off');
    input.setAttribute('autocorrect', 'off');
    input.setAttribute('autocapitalize', 'off');
    input.setAttribute('spellcheck', 'false');
});

// The least size of the program's screen, beyond which the page scrolls. On
// a phone or a tablet narrower than that, the page is laid out that wide and
// shown whole across at first, as a browser shows a page made for a wider
// screen, and the child zooms in from there; turned, the device is measured
// again.
EM_JS(void, js_give_screen_room, (int width, int height), {
    var screen = document.getElementById('screen');
    if (!screen)
        return;
    screen.style.minWidth = width + 'px';
    screen.style.minHeight = height + 'px';
    var fitWidth = function() {
        var meta = document.querySelector('meta[name="viewport"]');
        if (!meta)
            return;
        var keyboard = ', interactive-widget=overlays-content';
        if (!(navigator.maxTouchPoints > 0 && width > window.screen.width)) {
            meta.setAttribute('content', 'width=device-width, initial-scale=1' + keyboard);
            return;
        }
        // A browser takes a new initial scale only when the page loads: a
        // largest scale for a moment brings the page to it. The width alone
        // then keeps it there, free to zoom (Chromium refuses a pinch to a
        // page that names its initial scale anew).
        var scale = Math.floor(window.screen.width / width * 1000) / 1000;
        var fits = 'width=' + width;
        meta.setAttribute('content', fits + ', initial-scale=' + scale + ', maximum-scale=' + scale + keyboard);
        requestAnimationFrame(function() {
            requestAnimationFrame(function() { meta.setAttribute('content', fits + keyboard); });
        });
    };
    fitWidth();
    // Qt measures its screen when the browser's window changes size, not
    // when its element does.
    window.dispatchEvent(new Event('resize'));
    if (!Module.numbrookFitWidth)
        window.addEventListener('orientationchange', function() { Module.numbrookFitWidth(); });
    Module.numbrookFitWidth = fitWidth;
});

// Scrolls the page, as little as it takes, until this rectangle of the
// program's screen is in sight, zoomed in or not: where the keyboard's focus
// lands, and where a screen reader moves its focus in Qt's mirror of the
// controls. A box being typed into goes to the upper third of what is in
// sight, where it fits there, so that the buttons below it that take its
// answer show too; and
// again whenever the part in sight changes while it has the focus, as when
// an on-screen keyboard comes up over the lower part of the page.
EM_JS(void, js_show_on_screen, (int x, int y, int width, int height, int typing), {
    var screen = document.getElementById('screen');
    if (!screen)
        return;
    if (!Module.numbrookShowOnScreen) {
        var mark = document.createElement('div');
        mark.setAttribute('aria-hidden', 'true');
        mark.style.cssText = 'position: absolute; pointer-events: none; visibility: hidden;';
        screen.appendChild(mark);
        var shown = null;
        // Nothing moves under a child's fingers: a focus that a tap moves is
        // brought into sight once the finger is lifted.
        var fingers = 0;
        var waiting = false;
        var count = function(event) {
            fingers = event.touches.length;
            if (fingers === 0 && waiting) {
                waiting = false;
                place();
            }
        };
        ['touchstart', 'touchend', 'touchcancel'].forEach(function(type) {
            window.addEventListener(type, count, {capture: true, passive: true});
        });
        var place = function() {
            if (fingers > 0) {
                waiting = true;
                return;
            }
            // What is larger than the part in sight shows from its start:
            // its top, and its left edge (its right one, right to left).
            var view = window.visualViewport || {width: window.innerWidth, height: window.innerHeight};
            var third = Math.round(view.height / 3);
            var above = shown.typing && shown.height <= view.height - third ? third : 0;
            var top = Math.max(shown.y - above, 0);
            var width = Math.min(shown.width, Math.floor(view.width));
            var height = Math.min(shown.y + shown.height - top, Math.floor(view.height));
            var rightToLeft = getComputedStyle(screen).direction === 'rtl';
            mark.style.left = Math.max(rightToLeft ? shown.x + shown.width - width : shown.x, 0) + 'px';
            mark.style.top = top + 'px';
            mark.style.width = width + 'px';
            mark.style.height = height + 'px';
            mark.scrollIntoView({block: above ? 'start' : 'nearest', inline: 'nearest'});
            // Out of the page's way until the next time: a mark standing
            // past the screen's edge would widen the page.
            mark.style.width = mark.style.height = mark.style.left = mark.style.top = '0px';
        };
        Module.numbrookShowOnScreen = function(x, y, width, height, typing) {
            shown = {x: x, y: y, width: width, height: height, typing: typing};
            place();
        };
        // A pinch changes the part in sight too, and is left to the child.
        if (window.visualViewport) {
            var scale = window.visualViewport.scale;
            window.visualViewport.addEventListener('resize', function() {
                var pinched = window.visualViewport.scale !== scale || fingers > 0;
                scale = window.visualViewport.scale;
                if (shown && shown.typing && !pinched)
                    place();
            });
        }
        var root = Module['numbrookQtPage'].root();
        if (root) {
            // After the browser's own scrolling to the element, which a
            // control wider than the part in sight leaves cut at its start;
            // caught on its way down, as Qt's elements keep their focus
            // events to themselves.
            root.addEventListener('focusin', function(event) {
                var element = event.target;
                requestAnimationFrame(function() {
                    var control = element.getBoundingClientRect();
                    var origin = screen.getBoundingClientRect();
                    if (control.width > 0 && control.height > 0)
                        Module.numbrookShowOnScreen(control.left - origin.left - 8, control.top - origin.top - 8,
                                                    control.width + 16, control.height + 16,
                                                    element.tagName === 'INPUT' && element.type === 'text');
                });
            }, true);
        }
    }
    if (width > 0)
        Module.numbrookShowOnScreen(x, y, width, height, !!typing);
});

EM_JS(void, js_keep_qt_windows_still, (), {
    Module['numbrookQtPage'].keepWindowsStill();
    Module['numbrookQtPage'].keepHiddenOutOfReach();
});
// clang-format on

} // namespace

namespace numbrook::browser {

std::optional<std::string> storedText(const std::string& key)
{
    const int length = js_stored_text(key.c_str(), nullptr, 0);
    if (length < 0)
        return std::nullopt;
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    if (js_stored_text(key.c_str(), buffer.data(), static_cast<int>(buffer.size())) != length)
        return std::nullopt; // changed in between, by the same site in another tab
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

bool storeText(const std::string& key, const std::string& text)
{
    return js_store_text(key.c_str(), text.c_str()) != 0;
}

void prepareSound(const std::string& wavBytes)
{
    js_prepare_sound(reinterpret_cast<const unsigned char*>(wavBytes.data()),
                     static_cast<int>(wavBytes.size()));
}

bool playSound()
{
    return js_play_sound() != 0;
}

void openInNewTab(const std::string& address)
{
    js_open_in_new_tab(address.c_str());
}

void setKeyboardForNumbers(bool numbers)
{
    js_text_input(numbers ? 1 : 0, 0);
}

void focusTextInput()
{
    js_text_input(-1, 1);
}

void giveScreenRoom(int width, int height)
{
    js_give_screen_room(width, height);
}

void showOnScreen(int x, int y, int width, int height, bool typing)
{
    js_show_on_screen(x, y, width, height, typing ? 1 : 0);
}

void keepQtWindowsStill()
{
    js_keep_qt_windows_still();
    // Follows a screen reader's focus from now on.
    js_show_on_screen(0, 0, 0, 0, 0);
}

void setPageLanguage(const std::string& language, bool rightToLeft)
{
    js_set_page_language(language.c_str(), rightToLeft ? 1 : 0);
}

void afterNextFrame(std::function<void()> work)
{
    // Qt's page draws its windows in animation frame callbacks too. Asked
    // for before a window shows, this callback comes first in the frame that
    // draws it, and the task it sets runs once that frame is drawn.
    emscripten_request_animation_frame(
        [](double, void* work) -> EM_BOOL {
            emscripten_set_timeout(
                [](void* work) {
                    const std::unique_ptr<std::function<void()>> owned(
                        static_cast<std::function<void()>*>(work));
                    (*owned)();
                },
                0, work);
            return EM_FALSE;
        },
        new std::function<void()>(std::move(work)));
}

void showEndPage(const std::string& heading, const std::string& text)
{
    js_show_end_page(heading.c_str(), text.c_str());
}

} // namespace numbrook::browser
