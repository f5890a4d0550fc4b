#pragma once

#include <QLocale>
#include <QStringList>

namespace numbrook {

// The designs name two Windows fonts. Where the system has the design's font
// it is used; where it lacks it, a font with the same metrics stands in, so
// that captions fit their controls. The fonts for the script of the texts
// shown follow it, for the letters it lacks.
QStringList designFontFamilies(const char* designFamily);

// The script the program's texts are shown in: Latin until a translation in
// another script is installed.
void setShownScript(QLocale::Script script);

} // namespace numbrook
