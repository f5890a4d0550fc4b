#pragma once

#include <QColor>

#include <cmath>

namespace numbrook {

// A colour's relative luminance, and the contrast ratio of two colours, as
// WCAG reckons them: from 1:1 (the same light) to 21:1 (black on white).
inline double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
        0.0722 * linear(colour.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a) + 0.05;
    const double lb = relativeLuminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

} // namespace numbrook
