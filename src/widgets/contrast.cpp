/*
 * Keeps a widget's design colours on the widget itself and paints either those or the system's
 * high-contrast colours. Recording a colour also shows it at once, by the look current at that
 * moment. A later change of contrast walks the record and shows each entry again, and since
 * showing never writes to the record, the design's colours come back exactly. The palette for the
 * application as a whole is built separately, from the contrast colours alone.
 */
#include "widgets/contrast.h"

#include "widgets/look.h"

#include <QApplication>
#include <QMdiArea>
#include <QVariant>
#include <QWidget>

#include <array>

namespace numbrook {
namespace {

// The order must match the declaration of ColourRole: a colour is stored at its role's own number
// and read back through this list. Link is 4, so its colour sits in place 4 and kRoles[4] has to
// be Link.
constexpr std::array kRoles{ColourRole::Back, ColourRole::FrameBack, ColourRole::BoxBack,
                            ColourRole::Text, ColourRole::Link,      ColourRole::Workspace};

// Each widget keeps its design colours itself, one for each role it was
// given, so that they go with it; the list has one place per role.
constexpr char kDesignColours[] = "numbrookDesignColours";

QColor qt(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QColor contrastColour(ColourRole role, const ContrastColours& contrast)
{
    switch (role) {
    case ColourRole::FrameBack:
        return qt(contrast.button);
    case ColourRole::Text:
        return qt(contrast.windowText);
    case ColourRole::Link:
        return qt(contrast.link);
    case ColourRole::Back:
    case ColourRole::BoxBack:
    case ColourRole::Workspace:
        break;
    }
    return qt(contrast.window);
}

void show(QWidget* widget, ColourRole role, const QColor& colour)
{
    if (role == ColourRole::Workspace) {
        if (auto* workspace = qobject_cast<QMdiArea*>(widget))
            workspace->setBackground(colour);
        return;
    }
    // Starts from the widget's present palette, so only the entries for this role change. Text and
    // Link write the same two entries: for a widget given both, the one shown last wins.
    QPalette palette = widget->palette();
    switch (role) {
    case ColourRole::Back:
    case ColourRole::FrameBack:
        palette.setColor(QPalette::Window, colour);
        break;
    case ColourRole::BoxBack:
        palette.setColor(QPalette::Base, colour);
        break;
    case ColourRole::Text:
    case ColourRole::Link:
        palette.setColor(QPalette::WindowText, colour);
        palette.setColor(QPalette::Text, colour);
        break;
    case ColourRole::Workspace:
        break;
    }
    widget->setPalette(palette);
}

void showDesignOrContrast(QWidget* widget, ColourRole role, const QColor& design,
                          const std::optional<ContrastColours>& contrast)
{
    show(widget, role, contrast ? contrastColour(role, *contrast) : design);
}

} // namespace

QPalette contrastApplicationPalette(const ContrastColours& contrast)
{
    // The arguments go by position: window text, button, light, dark, mid, text, bright text,
    // base, window. Light and dark take the text colour so that bevelled edges stand out.
    QPalette palette(qt(contrast.windowText), qt(contrast.button), qt(contrast.windowText),
                     qt(contrast.windowText), qt(contrast.disabledText), qt(contrast.windowText),
                     qt(contrast.window), qt(contrast.window), qt(contrast.window));
    palette.setColor(QPalette::ButtonText, qt(contrast.buttonText));
    palette.setColor(QPalette::Midlight, qt(contrast.windowText));
    palette.setColor(QPalette::Shadow, qt(contrast.windowText));
    palette.setColor(QPalette::AlternateBase, qt(contrast.window));
    palette.setColor(QPalette::Highlight, qt(contrast.highlight));
    palette.setColor(QPalette::HighlightedText, qt(contrast.highlightedText));
    palette.setColor(QPalette::Link, qt(contrast.link));
    palette.setColor(QPalette::LinkVisited, qt(contrast.link));
    palette.setColor(QPalette::ToolTipBase, qt(contrast.window));
    palette.setColor(QPalette::ToolTipText, qt(contrast.windowText));
    palette.setColor(QPalette::PlaceholderText, qt(contrast.disabledText));
    // Has to follow the calls above: setColor without a group sets the disabled group too, and
    // would overwrite these.
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, text, qt(contrast.disabledText));
    return palette;
}

void setDesignColour(QWidget* widget, ColourRole role, const QColor& colour)
{
    QVariantList colours = widget->property(kDesignColours).toList();
    // A first call finds an empty list and grows it to one place per role; places not yet given
    // stay invalid, which marks them as unset.
    colours.resize(kRoles.size());
    colours[static_cast<int>(role)] = colour;
    widget->setProperty(kDesignColours, colours);
    const Look* look = Look::current();
    showDesignOrContrast(widget, role, colour, look ? look->highContrast() : std::nullopt);
}

QColor designColour(const QWidget* widget, ColourRole role)
{
    const QVariantList colours = widget->property(kDesignColours).toList();
    const auto index = static_cast<qsizetype>(role);
    // An empty list fails the bounds check, and an unset place converts to an invalid QColor, so
    // both cases answer alike.
    return index < colours.size() ? colours[index].value<QColor>() : QColor();
}

void showDesignColours(QWidget* widget, const std::optional<ContrastColours>& colours)
{
    const QVariantList designs = widget->property(kDesignColours).toList();
    for (qsizetype i = 0; i < designs.size(); ++i) {
        if (designs[i].isValid())
            showDesignOrContrast(widget, kRoles[i], designs[i].value<QColor>(), colours);
    }
}

QPalette designApplicationPalette()
{
    const Look* look = Look::current();
    return look ? look->designPalette() : QApplication::palette();
}

} // namespace numbrook
