#include "widgets/colours.h"

#include "widgets/contrast.h"

namespace numbrook {

QColor systemColour(SystemColour role)
{
    // The desktop's own, also while high contrast has put the system's
    // contrast colours in the application's palette.
    const QPalette palette = designApplicationPalette();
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
