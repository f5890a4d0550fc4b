/*
 * Tells Qt which Liberation family to use when either named font is not installed.
 */
#include "fonts.h"

#include <QFont>

namespace numbrook {

void installFontSubstitutes()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

} // namespace numbrook
