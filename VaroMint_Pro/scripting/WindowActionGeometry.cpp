#include "VaroMint_Pro/scripting/WindowActionGeometry.h"

#include "Quellarix/accessibility/AXUIElement.h"
#include "VaroMint_Pro/scripting/WindowQueries.h"

#include <cmath>

namespace varomint {

QSizeF currentWindowSize(const quellarix::CapturedWindow& window) {
    const quellarix::AXRead<QSizeF> read = quellarix::size(window.axElement);
    if (read && *read) {
        const QSizeF size = **read;
        if (std::isfinite(size.width()) && std::isfinite(size.height()) && size.width() > 0 && size.height() > 0)
            return size;
    }
    return window.bounds.size();
}

std::expected<QRectF, AutomationCommandError> centeredWindowFrame(const quellarix::CapturedWindow& window) {
    const std::optional<platform::Screen> screen = screenForWindow(window);
    if (!screen)
        return std::unexpected(AutomationCommandError::commandFailed(
            QStringLiteral("Could not resolve a screen for window ") + QString::number(window.id) + u'.'));
    const QSizeF size = currentWindowSize(window);
    const QRectF visible = screen->visibleFrame;
    const double midX = visible.x() + visible.width() / 2;
    const double midY = visible.y() + visible.height() / 2;
    return QRectF(midX - size.width() * 0.5, midY - size.height() * 0.5, size.width(), size.height());
}

}  // namespace varomint
