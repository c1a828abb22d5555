#include "VaroMint_Pro/folders/DockItemAnchorRegistry.h"

namespace varomint {

DockItemAnchorRegistry::DockItemAnchorRegistry(WindowFrame windowFrame) : windowFrame_(std::move(windowFrame)) {}

QRectF DockItemAnchorRegistry::windowRect(const QRectF& f, double windowHeight) {
    return QRectF(f.x(), windowHeight - (f.y() + f.height()), f.width(), f.height());
}

std::optional<QRectF> DockItemAnchorRegistry::screenFrame(const QString& id) const {
    const auto it = globalFrames_.constFind(id);
    if (it == globalFrames_.cend()) return std::nullopt;
    const QRectF& f = *it;
    if (f.x() == 0 && f.y() == 0 && f.width() == 0 && f.height() == 0) return std::nullopt;
    const QRectF window = windowFrame_();
    // Window coordinates (bottom-left) to screen coordinates: move by the window's origin.
    return windowRect(f, window.height()).translated(window.topLeft());
}

}  // namespace varomint
