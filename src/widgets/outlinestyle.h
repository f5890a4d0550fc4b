#pragma once

#include <QProxyStyle>

#include <array>
#include <initializer_list>
#include <map>

namespace numbrook {

// The desktop's own style, with the outlines that tell a control from its
// ground drawn so that they stand out from it by 3:1 or more (WCAG's ratio
// for them): the edges of text boxes, the rings of option buttons, the
// frames of groups, the handles of scroll bars against their grooves, and
// focus frames. Everything else, every size and place included, is the
// desktop style's.
//
// In the design's colours an outline keeps the hue of the style's own, made
// only as much darker (or, on a dark ground, lighter) as it needs to be; in
// high contrast (the current Look's) it takes the system's text colour, and a
// focus frame the system's highlight colour where that stands out.
//
// The first Look makes it the application's style. While there is no look
// (widgets/look.h), it draws exactly as the style beneath.
//
// Qt's Fusion style (Linux, the page) draws its outlines in shades of the
// ground far below 3:1, and its scroll bar's handle in nearly the groove's
// colour; these the proxy draws itself, where Fusion draws them. Any other
// style (Windows' own, which draws the system's controls) is left as it is.
class OutlineStyle final : public QProxyStyle {
    Q_OBJECT
public:
    // A proxy of the desktop's style, as the application would have it.
    OutlineStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

private:
    // Whether the outlines are the proxy's: while there is a look, over
    // Fusion, whose outlines the proxy knows.
    bool drawsOutlines() const;
    // The colour of an outline that Fusion would draw in fusionColour on
    // grounds (at most two), and that of a focus frame.
    QColor outlineColour(const QColor& fusionColour, std::initializer_list<QColor> grounds) const;
    QColor focusColour(const QPalette& palette, std::initializer_list<QColor> grounds) const;
    // colour, darker or lighter as it needs to be to stand out from grounds.
    QColor shade(const QColor& colour, std::initializer_list<QColor> grounds) const;

    // The shades found so far, by the colour and its grounds: a window draws
    // the same few outlines at every repaint.
    using Shades = std::map<std::array<QRgb, 3>, QRgb>;
    mutable Shades m_shades;
};

} // namespace numbrook
