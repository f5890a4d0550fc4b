#include "widgets/design.h"

#include "widgets/arrangement.h"
#include "widgets/clickablelabel.h"
#include "widgets/colours.h"
#include "widgets/contrast.h"
#include "widgets/fonts.h"
#include "widgets/linecontrol.h"
#include "widgets/linklabel.h"
#include "widgets/look.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace numbrook {

// Each control the designs place keeps its design place itself, in twips,
// a line its ends.
constexpr char kDesignPlace[] = "numbrookDesignPlace";
constexpr char kDesignEnds[] = "numbrookDesignEnds";

// The user's text size, from the look (1 without one).
static double textScale()
{
    const Look* look = Look::current();
    return look ? look->textScale() : 1;
}

static int atTextScale(int twips)
{
    return twipsToPixels(static_cast<int>(std::lround(twips * textScale())));
}

static QRect atTextScale(QRect twips)
{
    return QRect(atTextScale(twips.left()), atTextScale(twips.top()), atTextScale(twips.width()),
                 atTextScale(twips.height()));
}

QSize atTextScale(QSize designSize)
{
    return (QSizeF(designSize) * textScale()).toSize();
}

QFont FontSpec::toFont() const
{
    QFont font;
    font.setFamilies(designFontFamilies(family));
    font.setPointSizeF(points * textScale());
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void setBackColour(QWidget* widget, const QColor& colour)
{
    setDesignColour(widget, ColourRole::Back, colour);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    setDesignColour(widget, ColourRole::Text, colour);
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
    return Qt::AlignLeft | Qt::AlignTop;
}

// Under a right-to-left language the whole window is mirrored, captions
// included: one designed against its left edge stands against its right
// edge, whatever script it is written in.
static Qt::Alignment shownAlignment(Align align)
{
    if (!QGuiApplication::isRightToLeft() || align == Align::Centre)
        return toQt(align);
    return (align == Align::Left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignTop;
}

Designer::Designer(QWidget* form, const QFont& defaultFont, const QColor& backColour)
    : m_parent(form),
      m_back(backColour)
{
    setDesignFont(form, defaultFont, defaultFont.pointSizeF() / textScale());
    setBackColour(form, backColour);
    Arrangement::of(form);
}

Designer::Designer(QGroupBox* frame)
    : m_parent(frame),
      m_back(frame->palette().color(QPalette::Window))
{
    // The frame's controls stand where its window's arrangement puts them.
}

template <typename W>
W* Designer::place(W* widget, const char* name, TwipsRect rect, const FontSpec* font)
{
    widget->setObjectName(QString::fromLatin1(name));
    const QRect twips(rect.left, rect.top, rect.width, rect.height);
    widget->setProperty(kDesignPlace, twips);
    widget->setGeometry(atTextScale(twips));
    if (font)
        setDesignFont(widget, font->toFont(), font->points);
    return widget;
}

// The designs were drawn for other fonts and a smaller option indicator: a
// control never ends up too small for its caption. It grows away from the
// side its text is anchored to, so its anchored edge stays where designed.
static void growToFit(QWidget* control, QSize needed, Qt::Alignment anchor)
{
    QRect box = control->geometry();
    const int extraWidth = needed.width() - box.width();
    if (extraWidth > 0) {
        if (anchor & Qt::AlignRight)
            box.setLeft(box.left() - extraWidth);
        else if (anchor & Qt::AlignHCenter)
            box.adjust(-extraWidth / 2, 0, extraWidth - extraWidth / 2, 0);
        else
            box.setWidth(needed.width());
    }
    if (needed.height() > box.height())
        box.setHeight(needed.height());
    control->setGeometry(box);
}

void fitToCaption(QLabel* label)
{
    if (label->text().isEmpty())
        return;
    const QFontMetrics metrics = label->fontMetrics();
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWordWrap, label->text());
    if (wrapped.width() <= label->width() && wrapped.height() <= label->height())
        return;
    // A caption that would wrap past its box is better on one longer line.
    const QSize oneLine = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, label->text()).size();
    // A label already mirrored for a right-to-left language still grows in
    // the direction of its design.
    Qt::Alignment anchor = label->alignment();
    if (anchor & Qt::AlignAbsolute)
        anchor = anchor & Qt::AlignRight ? Qt::AlignLeft : anchor & Qt::AlignLeft ? Qt::AlignRight : anchor;
    growToFit(label, oneLine.height() <= label->height() ? oneLine : wrapped.size(), anchor);
}

static void fitCaption(QAbstractButton* button)
{
    const QSize hint = button->sizeHint();
    growToFit(button, QSize(hint.width(), std::min(hint.height(), button->height())), Qt::AlignLeft);
}

bool redesign(QWidget* control)
{
    if (auto* line = qobject_cast<LineControl*>(control); line && line->property(kDesignEnds).isValid()) {
        const QLine ends = line->property(kDesignEnds).toLine();
        line->setEnds(QPoint(atTextScale(ends.x1()), atTextScale(ends.y1())),
                      QPoint(atTextScale(ends.x2()), atTextScale(ends.y2())));
        return true;
    }
    const QVariant twips = control->property(kDesignPlace);
    if (!twips.isValid())
        return false;
    const QRect place = atTextScale(twips.toRect());
    auto* label = qobject_cast<QLabel*>(control);
    // A picture keeps the size its window gave it.
    if (label && !label->pixmap().isNull()) {
        control->move(place.topLeft());
        return true;
    }
    control->setGeometry(place);
    // A link is as large as its address on one line.
    if (auto* link = qobject_cast<LinkLabel*>(control); link && !link->text().isEmpty()) {
        const bool wraps = link->wordWrap();
        link->setWordWrap(false);
        link->adjustSize();
        link->setWordWrap(wraps);
    } else if (label)
        fitToCaption(label);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        fitCaption(button);
    return true;
}

ClickableLabel* Designer::makeLabel(const char* name, const QString& text, TwipsRect rect,
                                    const FontSpec* font, Align align)
{
    auto* label = place(new ClickableLabel(text, m_parent), name, rect, font);
    label->setWordWrap(true);
    label->setAlignment(toQt(align));
    setBackColour(label, m_back);
    fitToCaption(label);
    label->setAlignment(shownAlignment(align));
    return label;
}

LinkLabel* Designer::link(const char* name, TwipsRect rect)
{
    auto* link = place(new LinkLabel(m_parent), name, rect);
    setBackColour(link, m_back);
    return link;
}

QLineEdit* Designer::textBox(const char* name, TwipsRect rect, Align align)
{
    auto* box = place(new QLineEdit(m_parent), name, rect);
    box->setAlignment(align == Align::Right ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    setDesignColour(box, ColourRole::BoxBack, kWhite);
    return box;
}

QPlainTextEdit* Designer::multiLineTextBox(const char* name, TwipsRect rect)
{
    auto* box = place(new QPlainTextEdit(m_parent), name, rect);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as from any text box, rather than
    // trapping a keyboard user in the box.
    box->setTabChangesFocus(true);
    setDesignColour(box, ColourRole::BoxBack, kWhite);
    return box;
}

QPushButton* Designer::button(const char* name, const QString& text, TwipsRect rect)
{
    return makeButton(name, text, rect, nullptr);
}

QPushButton* Designer::button(const char* name, const QString& text, TwipsRect rect, const FontSpec& font)
{
    return makeButton(name, text, rect, &font);
}

QPushButton* Designer::makeButton(const char* name, const QString& text, TwipsRect rect, const FontSpec* font)
{
    auto* button = place(new QPushButton(text, m_parent), name, rect, font);
    fitCaption(button);
    // A focused button takes Enter as well as Space, as on Windows.
    button->setAutoDefault(true);
    return button;
}

QGroupBox* Designer::frame(const char* name, const QString& text, TwipsRect rect, const FontSpec& font)
{
    auto* frame = place(new QGroupBox(text, m_parent), name, rect, &font);
    // Frames and the option buttons in them keep the button-face colour.
    setDesignColour(frame, ColourRole::FrameBack, systemColour(SystemColour::ButtonFace));
    frame->setAutoFillBackground(true);
    return frame;
}

QRadioButton* Designer::makeOption(const char* name, const QString& text, TwipsRect rect,
                                   const FontSpec* font, bool selected)
{
    auto* option = place(new QRadioButton(text, m_parent), name, rect, font);
    option->setChecked(selected);
    fitCaption(option);
    return option;
}

QLabel* Designer::picture(const char* name, TwipsRect rect)
{
    auto* picture = place(new QLabel(m_parent), name, rect);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackColour(picture, m_back);
    return picture;
}

LineControl* Designer::line(const char* name, int x1, int y1, int x2, int y2, const QColor& colour,
                            int penPixels)
{
    auto* line = new LineControl(colour, penPixels, m_parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setProperty(kDesignEnds, QLine(x1, y1, x2, y2));
    line->setEnds(QPoint(atTextScale(x1), atTextScale(y1)), QPoint(atTextScale(x2), atTextScale(y2)));
    return line;
}

} // namespace numbrook
