#pragma once

#include <QString>

// A browser page can use no font of the system's: the fonts the design
// needs come with the program, cut down to its own texts and Qt's that it
// shows, in every language it speaks, one folder for each script
// (CMakeLists.txt beside this file).
namespace numbrook::web {

// Registers the fonts of the scripts that the language's texts draw from
// (its name for the page: "de", "zh-CN") before the first window shows, and
// the others, which a digit typed in another script needs, once it is on
// show (all at once where the language is not listed); Qt's own texts are
// drawn in the program's sans serif faces.
void addFonts(const QString& language);

} // namespace numbrook::web
