#pragma once

#include <QStringList>

class QFont;

namespace numbrook {

// The families of the fonts that draw text in font, each named once, in
// alphabetical order (Qt gives a layout's runs in no set order).
QStringList drawingFamilies(const QFont& font, const QString& text);

} // namespace numbrook
