/*
 * Lays text out on one line and reads back which font families Qt chose to draw its glyphs.
 */
#include "drawnfonts.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

namespace numbrook {

QStringList drawingFamilies(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    // Glyph runs are read from the layout's lines, so without this one there would be none.
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (!families.contains(family))
            families << family;
    }
    families.sort();
    return families;
}

} // namespace numbrook
