#include "VaroMint_Pro/dock/window/DockHitRegion.h"

#include <algorithm>

namespace varomint {

double DockHitRegion::margin(double backingScaleFactor, double iconSize) {
    return 1 / std::max(1.0, backingScaleFactor) + iconSize / 3 + 4;
}

double DockHitRegion::overflow(bool enableMagnification, const DockMagnificationConfig& config) {
    return enableMagnification ? config.maximumOverflow() : 0;
}

DockHitRegion DockHitRegion::compute(const Inputs& in) {
    DockHitRegion out;
    if (in.hidden || !in.dockFrame) return out;
    const QRectF f = *in.dockFrame;
    const double m = margin(in.backingScaleFactor, in.iconSize);
    const QRectF c = in.liveIconsFrame == QRectF() ? f : in.liveIconsFrame;

    // The guard runs from the icon row's inner edge to beyond the dock on the screen-edge side.
    QRectF g;
    switch (in.edge) {
    case DockPosition::bottom:
        g = {f.left() - m, c.top(), f.width() + 2 * m, f.bottom() + m - c.top()};
        break;
    case DockPosition::top:
        g = {f.left() - m, f.top() - m, f.width() + 2 * m, c.bottom() - (f.top() - m)};
        break;
    case DockPosition::left:
        g = {f.left() - m, f.top() - m, c.right() - (f.left() - m), f.height() + 2 * m};
        break;
    case DockPosition::right:
        g = {c.left(), f.top() - m, f.right() + m - c.left(), f.height() + 2 * m};
        break;
    }

    QRectF r = g;
    if (!in.superExpanded) {
        const QRectF& b = in.trackerBounds;
        switch (in.edge) {
        case DockPosition::bottom:
            if (b.bottom() - r.bottom() > 0) r.setBottom(b.bottom());
            break;
        case DockPosition::top:
            if (r.top() - b.top() > 0) r.setTop(b.top());
            break;
        case DockPosition::left:
            if (r.left() - b.left() > 0) r.setLeft(b.left());
            break;
        case DockPosition::right:
            if (b.right() - r.right() > 0) r.setRight(b.right());
            break;
        }
        if (isHorizontal(in.edge)) {
            r.setLeft(b.left());
            r.setWidth(b.width());
        } else {
            r.setTop(b.top());
            r.setHeight(b.height());
        }
    }

    out.edgeGuardRect = g;
    out.hitRect = r;
    out.dockContentRect = c;
    out.remapEdgeClicks = !in.superExpanded;
    out.restrictsHitTestToRect = !in.superExpanded && !in.hasOpenPopovers;
    out.magnificationOverflow = overflow(in.enableMagnification, in.magnification);
    out.isEmpty = false;
    return out;
}

}  // namespace varomint
