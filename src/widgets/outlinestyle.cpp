#include "widgets/outlinestyle.h"

#include "widgets/look.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>

namespace numbrook {
namespace {

// A little above WCAG's 3:1, so that the smoothed edges of a ring or a
// corner reach it too.
constexpr double kAimedContrast = 3.5;

// Fusion's measures: the room between the top of a group box and its frame,
// below the title, and how much darker than the ground it draws an outline
// and an option's ring.
constexpr int kFusionFrameMargin = 3;
constexpr int kFusionOutlineDarker = 140;
constexpr int kFusionRingDarker = 150;

double luminance(const QColor& colour)
{
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
        0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a) + 0.05;
    const double lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

bool standsOut(const QColor& colour, std::initializer_list<QColor> grounds)
{
    return std::all_of(grounds.begin(), grounds.end(), [&colour](const QColor& ground) {
        return contrast(colour, ground) >= kAimedContrast;
    });
}

// colour, kept where it already stands out from every ground; else made
// darker on light grounds, lighter on dark ones, its hue kept, just until it
// does.
QColor standingOut(const QColor& colour, std::initializer_list<QColor> grounds)
{
    if (standsOut(colour, grounds))
        return colour;
    double light = 0;
    for (const QColor& ground : grounds)
        light += luminance(ground) / double(grounds.size());
    // Below this luminance black stands out less than white.
    const bool darker = light > 0.18;
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    float alpha = 1;
    colour.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    QColor shade = colour;
    while (!standsOut(shade, grounds) && lightness > 0 && lightness < 1) {
        lightness = std::clamp(lightness + (darker ? -0.01F : 0.01F), 0.0F, 1.0F);
        shade = QColor::fromHslF(hue, saturation, lightness, 1.0F);
    }
    return shade.toRgb();
}

// The system's colours while it asks for high contrast.
std::optional<ContrastColours> highContrast()
{
    const Look* look = Look::current();
    return look ? look->highContrast() : std::nullopt;
}

QColor qt(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// A pen one pixel wide that lies on the pixels of rect's edge, as Fusion's do.
void strokeRounded(QPainter* painter, const QColor& colour, const QRectF& edge, qreal radius)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(colour, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(edge, radius, radius);
    painter->restore();
}

// The middle of the pixels at the edge of rect, a pixel's width in.
QRectF pixelEdge(const QRect& rect)
{
    return QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
}

} // namespace

OutlineStyle::OutlineStyle() = default;

QColor OutlineStyle::shade(const QColor& colour, std::initializer_list<QColor> grounds) const
{
    Shades::key_type key{colour.rgba(), 0, 0};
    std::size_t place = 1;
    for (const QColor& ground : grounds) {
        if (place < key.size())
            key[place++] = ground.rgba();
    }
    const auto known = m_shades.find(key);
    if (known != m_shades.end())
        return QColor::fromRgba(known->second);
    const QColor found = standingOut(colour, grounds);
    m_shades.emplace(key, found.rgba());
    return found;
}

QColor OutlineStyle::outlineColour(const QColor& fusionColour, std::initializer_list<QColor> grounds) const
{
    if (const std::optional<ContrastColours> contrast = highContrast())
        return qt(contrast->windowText);
    return shade(fusionColour, grounds);
}

QColor OutlineStyle::focusColour(const QPalette& palette, std::initializer_list<QColor> grounds) const
{
    if (const std::optional<ContrastColours> contrast = highContrast()) {
        const QColor highlight = qt(contrast->highlight);
        return standsOut(highlight, grounds) ? highlight : qt(contrast->windowText);
    }
    return shade(palette.color(QPalette::Highlight).darker(125), grounds);
}

bool OutlineStyle::drawsOutlines() const
{
    return Look::current() && baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void OutlineStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (!drawsOutlines()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QPalette& palette = option->palette;
    const QColor ground = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    switch (element) {
    case PE_FrameLineEdit: {
        // Fusion's frame, shading and all, with its outline drawn over.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const bool focused = option->state & State_HasFocus;
        strokeRounded(painter,
                      focused ? focusColour(palette, {ground, base})
                              : outlineColour(ground.darker(kFusionOutlineDarker), {ground, base}),
                      pixelEdge(option->rect), 2);
        return;
    }
    case PE_Frame: {
        // The frame of a box of many lines (and of the workspace).
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->save();
        painter->setPen(outlineColour(ground.darker(kFusionOutlineDarker), {ground, base}));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    case PE_IndicatorRadioButton: {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const QRect box = option->rect;
        const bool focused = (option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange);
        // Fusion's ring: a circle a pixel in from the indicator's edge.
        const QPointF centre = box.center() + QPoint(1, 1);
        const qreal radius = (box.width() + (box.width() + 1) % 2) / 2.0 - 1;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(focused ? focusColour(palette, {ground, base})
                                     : outlineColour(ground.darker(kFusionRingDarker), {ground, base}),
                             1));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(centre, radius, radius);
        painter->restore();
        return;
    }
    case PE_FrameGroupBox: {
        // In place of Fusion's faint picture of a frame: a line where it
        // lies, round the frame's options, below its title.
        // Qt 6.4's Fusion hands the whole box and leaves the title's room to
        // the frame; later ones hand the frame's own rectangle, below the title.
        const int titleHeight = option->rect.top() > 0
            ? -kFusionFrameMargin
            : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                       option->fontMetrics.height());
        const QRect frame = option->rect.adjusted(1, titleHeight + kFusionFrameMargin, 0, 0);
        strokeRounded(painter, outlineColour(ground.darker(kFusionOutlineDarker), {ground}), pixelEdge(frame),
                      2);
        return;
    }
    case PE_FrameFocusRect: {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        // Fusion shows it to a keyboard's user alone.
        if (!(option->state & State_KeyboardFocusChange))
            return;
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        const QColor behind = focus && focus->backgroundColor.isValid() ? focus->backgroundColor : ground;
        strokeRounded(painter, focusColour(palette, {behind, ground}), pixelEdge(option->rect), 1);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void OutlineStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !drawsOutlines() || !(bar->subControls & SC_ScrollBarSlider)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Fusion's groove and arrows, and in place of its handle, which is drawn
    // in nearly the groove's colour, one in an outline's colour.
    QStyleOptionSlider groove = *bar;
    groove.subControls &= ~SC_ScrollBarSlider;
    QProxyStyle::drawComplexControl(control, &groove, painter, widget);
    const QRect handle = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    if (handle.isEmpty())
        return;
    const QColor button = bar->palette.color(QPalette::Button);
    const QColor colour = outlineColour(bar->palette.color(QPalette::Window).darker(kFusionOutlineDarker),
                                        {button, button.darker(110)});
    painter->fillRect(handle.adjusted(1, 1, -1, -1), colour);
}

} // namespace numbrook
