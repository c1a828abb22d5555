#include "VaroMint_Pro/dock/icons/HoverActionIconOverlay.h"

namespace varomint {

HoverActionIconOverlay::Look HoverActionIconOverlay::look() const {
    const bool button = bool(action);
    return {.contentBlurRadius = isVisible ? blurRadius : 0,
            .glyphOpacity = isVisible ? 1.0 : 0.0,
            .glyphScale = isVisible ? 1.0 : kHiddenGlyphScale,
            .glyphIsButton = button,
            .glyphTakesClicks = button && isVisible};
}

QColor HoverActionIconOverlay::glyphColor() const {
    QColor color = foregroundColor;
    color.setAlphaF(float(color.alphaF() * foregroundOpacity));
    return color;
}

bool HoverActionIconOverlay::click() const {
    if (!look().glyphTakesClicks) return false;
    action();
    return true;
}

}  // namespace varomint
