#pragma once

#include <cmath>

namespace varomint {

// The vertical metrics of a font in points, signed as the system reports them: the descender
// lies below the baseline and is negative (QFontMetricsF::descent() is its magnitude).
struct FontLineMetrics {
    double ascender = 0;
    double descender = 0;
    double leading = 0;

    // The height one line of text takes, rounded up to a whole point.
    double lineHeight() const { return std::ceil(ascender - descender + leading); }

    bool operator==(const FontLineMetrics&) const = default;
};

}  // namespace varomint
