#include "widgets/fonts.h"

#include <QFont>
#include <QStringList>

namespace numbrook {

void installFontSubstitutes()
{
    // The Liberation fonts share the metrics of the design fonts; the Noto
    // fonts after them carry the scripts they lack (Arabic, Chinese).
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic UI"),
                              QStringLiteral("Noto Sans CJK SC")};
    const QStringList serif = {QStringLiteral("Liberation Serif"), QStringLiteral("Noto Naskh Arabic UI"),
                               QStringLiteral("Noto Serif CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"), serif);
}

} // namespace numbrook
