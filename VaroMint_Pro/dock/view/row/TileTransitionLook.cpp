#include "VaroMint_Pro/dock/view/row/TileTransitionLook.h"

#include <algorithm>

namespace varomint {

namespace {

// The side of a tile that faces the screen edge.
QPointF edgeAnchor(DockPosition edge) {
    switch (edge) {
    case DockPosition::bottom: return {0.5, 1};
    case DockPosition::top: return {0.5, 0};
    case DockPosition::left: return {0, 0.5};
    case DockPosition::right: return {1, 0.5};
    }
    return {0.5, 1};
}

}  // namespace

TileTransitionLook TileTransitionLook::insertion(double progress) {
    return {.opacity = std::clamp(progress, 0.0, 1.0), .scale = 1, .anchor = {0.5, 0.5}};
}

TileTransitionLook TileTransitionLook::removal(DockPosition edge, double progress) {
    const double p = std::clamp(progress, 0.0, 1.0);
    return {.opacity = 1 - p, .scale = 1 - (1 - kRemovedScale) * p, .anchor = edgeAnchor(edge)};
}

QRectF TileTransitionLook::drawnFrame(const QRectF& frame) const {
    const QPointF fixed(frame.left() + anchor.x() * frame.width(), frame.top() + anchor.y() * frame.height());
    const QSizeF size(frame.width() * scale, frame.height() * scale);
    return {QPointF(fixed.x() - anchor.x() * size.width(), fixed.y() - anchor.y() * size.height()), size};
}

}  // namespace varomint
