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

std::optional<ContrastPalette> shownContrast;
// The application's palette from before high contrast took its place.
std::optional<QPalette> designPalette;

QColor contrastColour(ColourRole role, const ContrastPalette& contrast)
{
    switch (role) {
    case ColourRole::FrameBack:
        return contrast.button;
    case ColourRole::Text:
        return contrast.windowText;
    case ColourRole::Link:
        return contrast.link;
    case ColourRole::Back:
    case ColourRole::BoxBack:
    case ColourRole::Workspace:
        break;
    }
    return contrast.window;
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
QPalette contrastApplicationPalette(const ContrastPalette& contrast)
{
    QPalette palette(contrast.windowText, contrast.button, contrast.windowText, contrast.windowText,
                     contrast.disabledText, contrast.windowText, contrast.window, contrast.window,
                     contrast.window);
    palette.setColor(QPalette::ButtonText, contrast.buttonText);
    palette.setColor(QPalette::Midlight, contrast.windowText);
    palette.setColor(QPalette::Shadow, contrast.windowText);
    palette.setColor(QPalette::AlternateBase, contrast.window);
    palette.setColor(QPalette::Highlight, contrast.highlight);
    palette.setColor(QPalette::HighlightedText, contrast.highlightedText);
    palette.setColor(QPalette::Link, contrast.link);
    palette.setColor(QPalette::LinkVisited, contrast.link);
    palette.setColor(QPalette::ToolTipBase, contrast.window);
    palette.setColor(QPalette::ToolTipText, contrast.windowText);
    palette.setColor(QPalette::PlaceholderText, contrast.disabledText);
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, text, contrast.disabledText);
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

void setHighContrast(const std::optional<ContrastPalette>& palette)
{
    if (palette == shownContrast)
        return;
    if (palette) {
        if (!designPalette)
            designPalette = QApplication::palette();
        QApplication::setPalette(contrastApplicationPalette(*palette));
    } else if (designPalette) {
        QApplication::setPalette(*designPalette);
        designPalette.reset();
    }
    shownContrast = palette;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // Qt tells the widgets of a new application palette itself only once
        // its event loop runs; the first window may be up before that.
        QEvent paletteChange(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(widget, &paletteChange);
        const QVariantList colours = widget->property(kDesignColours).toList();
        for (qsizetype i = 0; i < colours.size(); ++i) {
            if (colours[i].isValid())
                showDesignOrContrast(widget, kRoles[i], colours[i].value<QColor>());
        }
    }
}

const std::optional<ContrastPalette>& highContrast()
{
    return shownContrast;
}

QPalette designApplicationPalette()
{
    return designPalette ? *designPalette : QApplication::palette();
}

} // namespace numbrook
