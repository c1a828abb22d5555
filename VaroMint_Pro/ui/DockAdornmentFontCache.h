#pragma once

#include "VaroMint_Pro/ui/DockAdornmentFontKey.h"
#include "VaroMint_Pro/ui/DockAdornmentFontWeight.h"
#include "VaroMint_Pro/ui/ExactSizeFont.h"

#include <QHash>

namespace varomint {

// The fixed-size fonts of a tile's small texts, keyed in half-point steps of the size clamped to
// 9...18: every request within one step after the first gets the first request's font, at the
// first request's exact size. Emptied when it holds more than 32 fonts and a new one is needed.
// [main]
class DockAdornmentFontCache {
public:
    static constexpr double kSmallestSize = 9;
    static constexpr double kLargestSize = 18;
    static constexpr qsizetype kMostFonts = 32;

    using Key = DockAdornmentFontKey;

    static double clampedSize(double size);
    static Key keyFor(DockAdornmentFontWeight weight, double size);

    ExactSizeFont font(DockAdornmentFontWeight weight, double size);
    // The font from the one cache of the main thread, which every small text of the dock shares.
    static ExactSizeFont cachedFont(DockAdornmentFontWeight weight, double size);
    qsizetype count() const { return fonts_.size(); }

private:
    QHash<Key, ExactSizeFont> fonts_;
};

}  // namespace varomint
