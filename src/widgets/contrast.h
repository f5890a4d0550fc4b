#pragma once

#include "colours/contrastcolours.h"

#include <QColor>
#include <QPalette>

#include <optional>

class QWidget;

namespace numbrook {

// What a colour of a design is for. In high contrast the system's colour for
// the same role takes its place: the window colour for the back of windows,
// labels and picture boxes, the button colour for frames, the window-text
// colour for text and lines, the link colour for links.
enum class ColourRole {
    Back,      // a window's, label's or picture box's back colour
    FrameBack, // a frame's back colour
    BoxBack,   // the ground of a text box
    Text,      // text, and the colour of a line
    Link,      // the text of a link
    Workspace, // the main window's workspace behind its child windows
};

// Gives widget its design colour for role, and records it: while the
// application's look is in high contrast the widget shows the system's
// colour for the role, and once it no longer is, exactly the design's again.
void setDesignColour(QWidget* widget, ColourRole role, const QColor& colour);
// The design colour widget was given for role; invalid if it was given none.
QColor designColour(const QWidget* widget, ColourRole role);

// Shows each design colour widget was given as the look asks: the design's,
// or while colours holds the system's high-contrast colours, the system's
// colour for its role.
void showDesignColours(QWidget* widget, const std::optional<ContrastColours>& colours);

// The palette that every control without design colours draws with while
// the system asks for high contrast: the system's colours in every role, the
// edges of frames and buttons in the text colour, and disabled text in the
// system's colour for it.
QPalette contrastApplicationPalette(const ContrastColours& colours);

// The application's palette as the design knows it: the desktop's own, also
// while high contrast has put the system's contrast colours in its place
// (the current look's, widgets/look.h).
QPalette designApplicationPalette();

} // namespace numbrook
