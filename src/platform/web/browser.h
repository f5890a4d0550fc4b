#pragma once

#include <functional>
#include <optional>
#include <string>

// What the program asks of the browser it runs in, through its JavaScript
// interfaces. Every call stands a browser that refuses it (storage turned off
// in a private window, no Web Audio): it then does nothing and says so.
namespace numbrook::browser {

// The site's local storage, kept per browser profile until its site data are
// cleared. Nothing where the browser refuses storage.
std::optional<std::string> storedText(const std::string& key);
bool storeText(const std::string& key, const std::string& text);

// Web Audio: readies the sound (decoding the given WAV file's bytes once);
// plays it, or a short tone until it is decoded. False where no sound can play.
void prepareSound(const std::string& wavBytes);
bool playSound();

// Opens the address in a new tab, apart from this page.
void openInNewTab(const std::string& address);

// The kind of on-screen keyboard a tap in a text box opens: a number pad
// (where the browser offers one) or letters.
void setKeyboardForNumbers(bool numbers);
// Gives the keys to the program again, through Qt's text input element.
void focusTextInput();

// The least size of the program's screen: the page scrolls beyond it.
void giveScreenRoom(int width, int height);
// Scrolls the page until this part of the program's screen is in sight; a
// box being typed into, in the upper third of it, and kept there while the
// part in sight changes (an on-screen keyboard coming up).
void showOnScreen(int x, int y, int width, int height, bool typing);
// Lets the browser pan and zoom over Qt's windows, and keeps it from
// scrolling inside them; what Qt hides is out of the focus's reach.
void keepQtWindowsStill();

// The language of the page's text, as a web page names it ("de", "pt-BR"),
// and whether it reads right to left: what a screen reader speaks it in.
void setPageLanguage(const std::string& language, bool rightToLeft);

// Runs the work in a task of its own once the browser has run its next
// frame's drawing, which for work asked for before the first window shows is
// the frame that first shows it: what that picture does not need can wait.
void afterNextFrame(std::function<void()> work);

// Puts a plain page with these lines in place of the program.
void showEndPage(const std::string& heading, const std::string& text);

} // namespace numbrook::browser
