#include "VaroMint_Pro/previews/PointerCentring.h"

namespace varomint {

std::optional<QPointF> pointerCentringTarget(bool centerMouseInFocusedWindow, const PointerCentringInput& input) {
    if (!centerMouseInFocusedWindow) return std::nullopt;
    if (!input.windowPosition || !input.windowSize) return std::nullopt;
    const QPointF origin = *input.windowPosition;
    const QSizeF size = *input.windowSize;
    if (!(size.width() > 0) || !(size.height() > 0)) return std::nullopt;

    const QRectF frame(origin, size);
    const std::optional<std::uint32_t> display =
        input.displayContaining ? input.displayContaining(frame) : std::nullopt;
    if (display && display == input.pointerDisplay) return std::nullopt;
    return QPointF(origin.x() + size.width() * 0.5, origin.y() + size.height() * 0.5);
}

}  // namespace varomint
