#pragma once

#include <QStringList>

class QFont;

namespace numbrook {

// The families of the fonts that draw text in font, in the order of the
// text's runs, each named once.
QStringList drawingFamilies(const QFont& font, const QString& text);

} // namespace numbrook
