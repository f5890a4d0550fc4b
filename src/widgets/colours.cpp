#include "widgets/colours.h"

#include <QApplication>

namespace numbrook {

QColor systemColour(SystemColour role)
{
    const QPalette palette = QApplication::palette();
    switch (role) {
    case SystemColour::ButtonFace:
        return palette.color(QPalette::Button);
    case SystemColour::TitleBarText:
        // The text drawn on an active title bar: the desktop's highlighted text.
        return palette.color(QPalette::HighlightedText);
    case SystemColour::ApplicationWorkspace:
        return palette.color(QPalette::Dark);
    }
    return palette.color(QPalette::Window);
}

} // namespace numbrook
