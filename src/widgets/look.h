#pragma once

#include "colours/contrastcolours.h"

#include <QFont>
#include <QObject>
#include <QPalette>

#include <optional>

namespace numbrook {

// How the design kit draws right now, in every window of the application:
// in the designs' own colours, or in the system's while the system asks for
// high contrast; its text at the design's size, or larger where the user asks
// for larger text; the desktop's style, with outlines that stand out
// (OutlineStyle). Whatever else a system setting changes in how the kit
// draws every window belongs here too.
//
// A program makes one look for its run and keeps it while the run lasts; the
// application knows it as its current look, as it knows its style, and every
// control of the kit draws as it says from the moment it is made. A change
// reaches every widget on show at once and repaints it. When the look goes,
// every widget left is drawn exactly as designed again, and the
// application's palette is the one it had before. Without a look (a test of
// one control) the kit draws as designed.
class Look final : public QObject {
    Q_OBJECT
public:
    // Becomes the application's current look; there is one at a time.
    Look();
    ~Look() override;
    Q_DISABLE_COPY_MOVE(Look)

    // The application's look while there is one; else null.
    static const Look* current();

    // Switches every widget to the system's colours, or back to their
    // designs' (nothing): the widgets on show at once, and widgets made later
    // as they are given their design colours. The application's palette,
    // which the controls without design colours draw with, follows too.
    void setHighContrast(const std::optional<ContrastColours>& colours);
    const std::optional<ContrastColours>& highContrast() const { return m_contrast; }

    // The application's palette as the design knows it: the desktop's own,
    // also while high contrast has put the system's colours in its place.
    QPalette designPalette() const;

    // Draws every text at factor times its design's size (1 and more), and
    // every design as much larger, so that its captions fit it as designed
    // (design.h): the windows made from now on, and every window on show,
    // whose controls are placed anew (Arrangement::redesign). Where the
    // system has not grown its own font itself (systemFontScaled false), the
    // application's font, which menus, window titles and message boxes are
    // drawn in, grows by the factor too.
    void setTextScale(double factor, bool systemFontScaled);
    double textScale() const { return m_textScale; }

signals:
    // Every widget has taken a change of the look.
    void changed();

private:
    void restyleEveryWidget();
    void setApplicationTextScale(double factor);

    std::optional<ContrastColours> m_contrast;
    // The application's palette from before high contrast took its place.
    std::optional<QPalette> m_designPalette;
    double m_textScale = 1;
    double m_applicationTextScale = 1;
    // The application's font from before the text size grew it.
    std::optional<QFont> m_designFont;
};

} // namespace numbrook
