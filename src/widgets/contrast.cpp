#include "widgets/contrast.h"

#include <QApplication>
#include <QMdiArea>
#include <QVariant>
#include <QWidget>

#include <array>

namespace numbrook {
namespace {

constexpr std::array kRoles{ColourRole::Back, ColourRole::FrameBack, ColourRole::BoxBack,
                            ColourRole::Text, ColourRole::Link,      ColourRole::Workspace};

// Each widget keeps its design colours itself, one for each role it was
// given, so that they go with it; the list has one place per role.
constexpr char kDesignColours[] = "numbrookDesignColours";

std::optional<ContrastColours> shownContrast;
// The application's palette from before high contrast took its place.
std::optional<QPalette> designPalette;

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

void showDesignOrContrast(QWidget* widget, ColourRole role, const QColor& design)
{
    show(widget, role, shownContrast ? contrastColour(role, *shownContrast) : design);
}

// Every control without design colours of its own draws with these: the
// system's colours in every role, the edges of frames and buttons in the
// text colour, and disabled text in the system's colour for it.
QPalette contrastApplicationPalette(const ContrastColours& contrast)
{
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
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, text, qt(contrast.disabledText));
    return palette;
}

} // namespace

void setDesignColour(QWidget* widget, ColourRole role, const QColor& colour)
{
    QVariantList colours = widget->property(kDesignColours).toList();
    colours.resize(kRoles.size());
    colours[static_cast<int>(role)] = colour;
    widget->setProperty(kDesignColours, colours);
    showDesignOrContrast(widget, role, colour);
}

QColor designColour(const QWidget* widget, ColourRole role)
{
    const QVariantList colours = widget->property(kDesignColours).toList();
    const auto index = static_cast<qsizetype>(role);
    return index < colours.size() ? colours[index].value<QColor>() : QColor();
}

void setHighContrast(const std::optional<ContrastColours>& colours)
{
    if (colours == shownContrast)
        return;
    if (colours) {
        if (!designPalette)
            designPalette = QApplication::palette();
        QApplication::setPalette(contrastApplicationPalette(*colours));
    } else if (designPalette) {
        QApplication::setPalette(*designPalette);
        designPalette.reset();
    }
    shownContrast = colours;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // Qt tells the widgets of a new application palette itself only once
        // its event loop runs; the first window may be up before that.
        QEvent paletteChange(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(widget, &paletteChange);
        const QVariantList designs = widget->property(kDesignColours).toList();
        for (qsizetype i = 0; i < designs.size(); ++i) {
            if (designs[i].isValid())
                showDesignOrContrast(widget, kRoles[i], designs[i].value<QColor>());
        }
    }
}

const std::optional<ContrastColours>& highContrast()
{
    return shownContrast;
}

QPalette designApplicationPalette()
{
    return designPalette ? *designPalette : QApplication::palette();
}

} // namespace numbrook
