#include "VaroMint_Pro/ui/DockAdornmentFontCache.h"

#include "VaroMint_Pro/ui/SystemFont.h"

#include <algorithm>
#include <cmath>

namespace varomint {

double DockAdornmentFontCache::clampedSize(double size) { return std::clamp(size, kSmallestSize, kLargestSize); }

DockAdornmentFontCache::Key DockAdornmentFontCache::keyFor(DockAdornmentFontWeight weight, double size) {
    // std::lround rounds halves away from zero; a NaN size is the caller's fault and lands on 9.
    const double c = std::isnan(size) ? kSmallestSize : clampedSize(size);
    return {int(std::lround(c * 2)), weight};
}

ExactSizeFont DockAdornmentFontCache::font(DockAdornmentFontWeight weight, double size) {
    const Key key = keyFor(weight, size);
    if (const auto found = fonts_.constFind(key); found != fonts_.constEnd()) return *found;
    if (fonts_.size() > kMostFonts) fonts_.clear();
    // Made at the clamped size itself, not at the key's step.
    const double exact = std::isnan(size) ? kSmallestSize : clampedSize(size);
    const ExactSizeFont font(systemFontOfSize(exact, qtWeight(weight)), exact);
    fonts_.insert(key, font);
    return font;
}

ExactSizeFont DockAdornmentFontCache::cachedFont(DockAdornmentFontWeight weight, double size) {
    thread_local DockAdornmentFontCache cache;
    return cache.font(weight, size);
}

}  // namespace varomint
