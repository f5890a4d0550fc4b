#pragma once

#include <string>
#include <string_view>

namespace numbrook {

// The value 0 to 9 of a decimal digit of any script (Unicode's decimal digits:
// "4", full-width "４", Arabic-Indic "٤", Devanagari "४", ...), or -1 for any
// other character.
int decimalDigitValue(char32_t c);

// text with every decimal digit of any script written as the ASCII digit of
// the same value and every other character that is not ASCII (or not valid
// UTF-8) as a single '?', so that a reader of plain ASCII numbers stops there.
std::string asciiDigits(std::string_view utf8);

} // namespace numbrook
