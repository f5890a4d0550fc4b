#pragma once

#include <QLocale>
#include <QStringList>

class QFont;
class QWidget;

namespace numbrook {

// The designs name two Windows fonts. Where the system has the design's font
// it is used; where it lacks it, a font with the same metrics stands in, so
// that captions fit their controls. The fonts for the script of the texts
// shown follow it, for the letters it lacks.
QStringList designFontFamilies(const char* designFamily);

// The script the program's texts are shown in: Latin until a translation in
// another script is installed.
void setShownScript(QLocale::Script script);

// Gives widget a font of its design, made at the text size of the moment
// (FontSpec::toFont), and records the design's size of it, so that the text
// size can change it later.
void setDesignFont(QWidget* widget, const QFont& font, double designPoints);
// Draws the design font of every widget that has one at factor times the
// design's size.
void scaleDesignFonts(double factor);

} // namespace numbrook
