/*
 * Builds a form's controls from a design measured in twips. A Designer holds the parent that new
 * controls go into and the background colour for its labels and pictures; a second Designer, made
 * from a group box, fills that frame. Each kind of control except the line goes through place(),
 * which sets its object name and pixel geometry. The parent owns the controls, so callers only
 * borrow the returned pointers.
 */
#include "design.h"

#include "clickablelabel.h"
#include "colours.h"
#include "linecontrol.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace numbrook {

QFont FontSpec::toFont() const
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setBackColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // A child widget does not fill its background with the Window colour by itself; without this
    // the parent would show through.
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Labels draw their text with WindowText and text fields with Text, so setting both serves
    // either kind.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

static Qt::Alignment toQt(Align align)
{
    switch (align) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Left:
        break;
    }
    // Left arrives here through its break, and a value outside the enumeration would too, so each
    // path returns an alignment.
    return Qt::AlignLeft | Qt::AlignTop;
}

Designer::Designer(QWidget* form, const QFont& defaultFont, const QColor& backColour)
    : m_parent(form), m_back(backColour)
{
    // Children inherit the form's font, so only controls with a FontSpec of their own need to set
    // one.
    form->setFont(defaultFont);
    setBackColour(form, backColour);
}

// Takes the background from the frame's own palette, so the frame must have its colour by now, as
// frame() sees to. Labels placed inside then match the frame and not the form around it.
Designer::Designer(QGroupBox* frame, const Designer& outer)
    : m_parent(frame), m_back(frame->palette().color(QPalette::Window))
{
    Q_UNUSED(outer);
}

template <typename W>
W* Designer::place(W* widget, const char* name, TwipsRect rect)
{
    widget->setObjectName(QString::fromLatin1(name));
    // The geometry is relative to the parent: a control inside a frame is measured from the
    // frame's corner, not the form's.
    widget->setGeometry(rect.toPixels());
    return widget;
}

ClickableLabel* Designer::label(const char* name, const QString& text, TwipsRect rect, Align align)
{
    auto* label = place(new ClickableLabel(text, m_parent), name, rect);
    label->setWordWrap(true);
    label->setAlignment(toQt(align));
    setBackColour(label, m_back);
    return label;
}

ClickableLabel* Designer::label(const char* name, const QString& text, TwipsRect rect,
                                const FontSpec& font, Align align)
{
    auto* result = label(name, text, rect, align);
    // Replaces the font inherited from the parent; name, place and colours come from the plain
    // overload.
    result->setFont(font.toFont());
    return result;
}

QLineEdit* Designer::textBox(const char* name, TwipsRect rect, Align align)
{
    auto* box = place(new QLineEdit(m_parent), name, rect);
    box->setAlignment(align == Align::Right ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = box->palette();
    // A text field fills itself with Base, not Window, so setBackColour() would not give it this
    // white.
    palette.setColor(QPalette::Base, kWhite);
    box->setPalette(palette);
    return box;
}

QPlainTextEdit* Designer::multiLineTextBox(const char* name, TwipsRect rect)
{
    auto* box = place(new QPlainTextEdit(m_parent), name, rect);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, kWhite);
    box->setPalette(palette);
    return box;
}

QPushButton* Designer::button(const char* name, const QString& text, TwipsRect rect)
{
    auto* button = place(new QPushButton(text, m_parent), name, rect);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter would press
    // it while it has the focus.
    button->setAutoDefault(false);
    return button;
}

QPushButton* Designer::button(const char* name, const QString& text, TwipsRect rect,
                              const FontSpec& font)
{
    auto* result = button(name, text, rect);
    result->setFont(font.toFont());
    return result;
}

QGroupBox* Designer::frame(const char* name, const QString& text, TwipsRect rect,
                           const FontSpec& font)
{
    auto* frame = place(new QGroupBox(text, m_parent), name, rect);
    frame->setFont(font.toFont());
    // Frames and the option buttons in them keep the button-face colour.
    setBackColour(frame, systemColour(SystemColour::ButtonFace));
    return frame;
}

QRadioButton* Designer::option(const char* name, const QString& text, TwipsRect rect, bool selected)
{
    auto* option = place(new QRadioButton(text, m_parent), name, rect);
    // Radio buttons with the same parent exclude one another, so selecting a second one clears the
    // first. Independent groups need separate frames.
    option->setChecked(selected);
    return option;
}

QRadioButton* Designer::option(const char* name, const QString& text, TwipsRect rect,
                               const FontSpec& font, bool selected)
{
    auto* result = option(name, text, rect, selected);
    result->setFont(font.toFont());
    return result;
}

QLabel* Designer::picture(const char* name, TwipsRect rect)
{
    auto* picture = place(new QLabel(m_parent), name, rect);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColour(picture, m_back);
    return picture;
}

LineControl* Designer::line(const char* name, int x1, int y1, int x2, int y2,
                            const QColor& colour, int penPixels)
{
    // A line has two ends instead of a rectangle, so it bypasses place(), sets its name here and
    // converts each coordinate to pixels separately.
    auto* line = new LineControl(colour, penPixels, m_parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setEnds(QPoint(twipsToPixels(x1), twipsToPixels(y1)),
                  QPoint(twipsToPixels(x2), twipsToPixels(y2)));
    return line;
}

} // namespace numbrook
