#pragma once

#include "widgets/twips.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace numbrook {

class ClickableLabel;
class LineControl;
class LinkLabel;

// A font as the designs give it: family, size in points and style.
struct FontSpec {
    const char* family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    bool italic = false;

    QFont toFont() const;
};

constexpr FontSpec sansSerif(double points, bool bold = false)
{
    return FontSpec{"MS Sans Serif", points, bold, false};
}

constexpr FontSpec serif(double points, bool bold, bool italic)
{
    return FontSpec{"Times New Roman", points, bold, italic};
}

enum class Align { Left, Right, Centre };

// Builds a window's controls from its design table: one call per control,
// each naming the control, its text, its place in twips and its font.
// Every control gets its design name as objectName.
class Designer {
public:
    // Sets the form's default font and back colour; controls placed on it
    // inherit both unless their row says otherwise.
    Designer(QWidget* form, const QFont& defaultFont, const QColor& backColour);
    // Places controls inside a frame, in the frame's own coordinates.
    explicit Designer(QGroupBox* frame);

    ClickableLabel* label(const char* name, const QString& text, TwipsRect place, Align align = Align::Left)
    {
        return makeLabel(name, text, place, nullptr, align);
    }
    ClickableLabel* label(const char* name, const QString& text, TwipsRect place, const FontSpec& font,
                          Align align = Align::Left)
    {
        return makeLabel(name, text, place, &font, align);
    }
    // A link label, empty until its window gives it an address (setUpLinkLabel).
    LinkLabel* link(const char* name, TwipsRect place);
    QLineEdit* textBox(const char* name, TwipsRect place, Align align = Align::Left);
    QPlainTextEdit* multiLineTextBox(const char* name, TwipsRect place);
    QPushButton* button(const char* name, const QString& text, TwipsRect place, const FontSpec& font);
    QPushButton* button(const char* name, const QString& text, TwipsRect place);
    QGroupBox* frame(const char* name, const QString& text, TwipsRect place, const FontSpec& font);
    QRadioButton* option(const char* name, const QString& text, TwipsRect place, const FontSpec& font,
                         bool selected)
    {
        return makeOption(name, text, place, &font, selected);
    }
    QRadioButton* option(const char* name, const QString& text, TwipsRect place, bool selected)
    {
        return makeOption(name, text, place, nullptr, selected);
    }
    // A picture box: shows a picture at its natural size, clipped to the box.
    QLabel* picture(const char* name, TwipsRect place);
    // A straight line between two points given in twips.
    LineControl* line(const char* name, int x1, int y1, int x2, int y2, const QColor& colour, int penPixels);

private:
    ClickableLabel* makeLabel(const char* name, const QString& text, TwipsRect place, const FontSpec* font,
                              Align align);
    QPushButton* makeButton(const char* name, const QString& text, TwipsRect place, const FontSpec* font);
    QRadioButton* makeOption(const char* name, const QString& text, TwipsRect place, const FontSpec* font,
                             bool selected);
    template <typename W>
    W* place(W* widget, const char* name, TwipsRect rect, const FontSpec* font = nullptr);

    QWidget* m_parent;
    QColor m_back;
};

// Grows a label that is too small for its caption, as the designs' own
// captions grow when they are built; for captions a window writes later.
void fitToCaption(QLabel* label);
// At a larger text size (Look) a design is drawn that much larger, every
// place and size in it, so that its captions fit it as designed: the size of
// a design (a window's client area, in logical pixels) at the text size.
QSize atTextScale(QSize designSize);

// Puts a control that a design placed back at its design place at the text
// size of the moment, fitted to its caption anew, once the text size has
// changed; a picture keeps its size. Returns false, and leaves it be, for a
// control no design placed.
bool redesign(QWidget* control);

// Gives a widget a solid back colour of its own, and a text colour: design
// colours, which give way to the system's in high contrast (widgets/contrast.h).
void setBackColour(QWidget* widget, const QColor& colour);
void setTextColour(QWidget* widget, const QColor& colour);

} // namespace numbrook
