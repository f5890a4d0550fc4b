#pragma once

#include <optional>
#include <string>
#include <vector>

// What the platform asks of the browser it runs in, through its JavaScript
// interfaces (browser.js beside this file). Every call stands a browser that
// refuses it (storage turned off in a private window, no Web Audio): it then
// does nothing and says so.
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

// Puts a plain page with these lines in place of the program.
void showEndPage(const std::string& heading, const std::string& text);

// While the page asks for high contrast, the red, green and blue of each of
// its system colours, in the order of ContrastColours: 24 numbers. Nothing
// while it does not.
std::optional<std::vector<int>> contrastColours();
// From now on numbrook_contrast_changed() is called whenever the page's
// contrast setting changes.
void watchContrast();

// Whether the browser's pointer is a finger.
bool pointsByTouch();
// The browser's text size, as a factor of its usual size.
double textScale();

} // namespace numbrook::browser
