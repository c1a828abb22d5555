#include "VaroMint_Pro/dock/window/DockWindowFrame.h"

#include <algorithm>
#include <cmath>

namespace varomint {

QRectF dockWindowStrip(const QRectF& area, DockPosition edge, double thickness) {
    switch (shownDockPosition(edge)) {
    case DockPosition::left:
        return {area.x(), area.y(), std::min(thickness, area.width()), area.height()};
    case DockPosition::right: {
        const double width = std::min(thickness, area.width());
        return {area.x() + area.width() - width, area.y(), width, area.height()};
    }
    case DockPosition::bottom:
    case DockPosition::top:
        break;
    }
    return {area.x(), area.y(), area.width(), std::min(thickness, area.height())};
}

bool framesMatch(const QRectF& a, const QRectF& b, double tolerance) {
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance &&
           std::abs(a.width() - b.width()) <= tolerance && std::abs(a.height() - b.height()) <= tolerance;
}

}  // namespace varomint
