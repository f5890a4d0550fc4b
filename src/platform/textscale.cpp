/*
 * Bounds a text factor from both sides.
 */
#include "platform/textscale.h"

#include <algorithm>
#include <cmath>

namespace numbrook {

double clampedTextScale(double factor, double largest)
{
    if (std::isnan(factor) || factor <= 0)
        return kSmallestTextScale;
    // std::clamp needs ordered bounds, so a largest of 0.5 counts as 1.
    return std::clamp(factor, kSmallestTextScale, std::max(kSmallestTextScale, largest));
}

} // namespace numbrook
