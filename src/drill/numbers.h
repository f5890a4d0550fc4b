#pragma once

#include <string>
#include <string_view>

namespace numbrook {

// The value of the longest leading part of text (UTF-8) that reads as a
// number, with blanks, tabs and line feeds anywhere skipped first; 0 if there
// is none. Digits of any script count at their value ("٤٢" is 42); only "."
// is a decimal point, whatever the language.
double readNumber(std::string_view text);

// The shortest decimal form of value, with a blank in place of a plus sign.
std::string formatScoreNumber(double value);

} // namespace numbrook
