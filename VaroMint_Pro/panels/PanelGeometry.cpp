#include "VaroMint_Pro/panels/PanelGeometry.h"

#include "Platform/screens/Screen.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/ScreenFunctions.h"

#include <algorithm>

namespace varomint::panelGeometry {

using geometry::clamp;

QRectF panelScreenFrame(const platform::Screen& screen, DockStyle style) {
    return style == DockStyle::taskbar ? ScreenFunctions::frameBelowMenuBar(screen) : screen.visibleFrame;
}

QSizeF maxContentSize(const PlacementContext& c) {
    if (c.freePositioner) return {c.visibleFrame.width() - kSizeMargin, c.visibleFrame.height() - kSizeMargin};
    const QRectF& s = c.screenArea;
    const QRectF& r = c.dockBackground;
    const bool noDock = r.isNull() || (r.width() == 0 && r.height() == 0 && r.x() == 0 && r.y() == 0);
    const double width = s.width() - kSizeMargin;
    double height = s.height() - kSizeMargin;
    switch (c.position) {
    case PanelAnchorPosition::bottom: {
        const double e = noDock ? minY(s) : maxY(r);
        height = maxY(s) - e - c.gap - kScreenMargin;
        break;
    }
    case PanelAnchorPosition::top: {
        const double e = noDock ? maxY(s) : minY(r);
        height = e - c.gap - minY(s) - kScreenMargin;
        break;
    }
    case PanelAnchorPosition::left:
    case PanelAnchorPosition::right: break;
    }
    return {std::max(width, kSizeFloor), std::max(height, kSizeFloor)};
}

QRectF placementFrame(const PlacementContext& c, QSizeF size, const QRectF& a) {
    const QRectF& s = c.screenArea;
    const QRectF& r = c.dockBackground;
    const bool noDock = r.width() == 0 && r.height() == 0 && r.x() == 0 && r.y() == 0;
    const QRectF& ref = noDock ? a : r;
    const QSizeF max = maxContentSize(c);
    const double W = std::min(size.width(), max.width());
    const double H = std::min(size.height(), max.height());
    const double k = c.crossAxisClampInset;
    double x = 0, y = 0;
    switch (c.position) {
    case PanelAnchorPosition::bottom: {
        const double e = c.frozen ? std::max(maxY(ref), maxY(a)) : maxY(ref);
        y = e + c.gap;
        x = clamp(midX(a) - W / 2, minX(s) - k, maxX(s) + k - W);
        break;
    }
    case PanelAnchorPosition::top: {
        const double e = c.frozen ? std::min(minY(ref), minY(a)) : minY(ref);
        y = e - c.gap - H;
        x = clamp(midX(a) - W / 2, minX(s) - k, maxX(s) + k - W);
        break;
    }
    case PanelAnchorPosition::left: {
        const double e = c.frozen ? std::max(maxX(ref), maxX(a)) : maxX(ref);
        x = clamp(e + c.gap, minX(s), maxX(s) - W);
        y = clamp(midY(a) - H / 2, minY(s) - k, maxY(s) + k - H);
        break;
    }
    case PanelAnchorPosition::right: {
        const double e = c.frozen ? std::min(minX(ref), minX(a)) : minX(ref);
        x = clamp(e - c.gap - W, minX(s), maxX(s) - W);
        y = clamp(midY(a) - H / 2, minY(s) - k, maxY(s) + k - H);
        break;
    }
    }
    return {x, y, W, H};
}

double crossAxisShift(PanelAnchorPosition position, const QRectF& f, const QRectF& a) {
    if (position == PanelAnchorPosition::bottom || position == PanelAnchorPosition::top) return midX(a) - midX(f);
    return midY(f) - midY(a);
}

std::optional<bool> childPanelSide(PanelAnchorPosition position, const QRectF& s, const QRectF& p, double w, double g) {
    switch (position) {
    case PanelAnchorPosition::right: return true;
    case PanelAnchorPosition::left: return false;
    case PanelAnchorPosition::bottom:
    case PanelAnchorPosition::top: break;
    }
    if (w <= 0) return std::nullopt;
    const double roomRight = (maxX(s) - kScreenMargin) - maxX(p) - g;
    const double roomLeft = (minX(p) - g) - (minX(s) + kScreenMargin);
    return roomRight < roomLeft && roomRight < w;
}

QRectF childPanelFrame(PanelAnchorPosition position, const QRectF& s, const QRectF& p, const QRectF& m, QSizeF size,
                       std::optional<double> offset, bool trailsLeft, double g) {
    const double w = size.width(), h = size.height();
    const double x = trailsLeft ? std::max(minX(s) + kScreenMargin, minX(p) - g - w)
                                : std::min(maxX(p) + g, maxX(s) - kScreenMargin - w);
    double y = minY(p);
    if (position == PanelAnchorPosition::bottom || position == PanelAnchorPosition::top) {
        if (offset) y = minY(m) + *offset - h / 2;
        else y = position == PanelAnchorPosition::bottom ? minY(m) : maxY(m) - h;
    }
    y = std::max(minY(s) + kScreenMargin, std::min(maxY(s) - kScreenMargin - h, y));
    return {x, y, w, h};
}

double availableSpace(PanelAnchorPosition position, const QRectF& s, const QRectF& f, double g) {
    const double right = maxX(s) - maxX(f) - g - kScreenMargin;
    const double left = minX(f) - minX(s) - g - kScreenMargin;
    switch (position) {
    case PanelAnchorPosition::bottom:
    case PanelAnchorPosition::top: return std::max(std::max(right, left), kSizeFloor);
    case PanelAnchorPosition::left: return std::max(right, kSizeFloor);
    case PanelAnchorPosition::right: return std::max(left, kSizeFloor);
    }
    return kSizeFloor;
}

UnitPoint defaultScaleAnchor(PanelAnchorPosition position) {
    switch (position) {
    case PanelAnchorPosition::bottom: return UnitPoint::bottom();
    case PanelAnchorPosition::top: return UnitPoint::top();
    case PanelAnchorPosition::left: return UnitPoint::leading();
    case PanelAnchorPosition::right: return UnitPoint::trailing();
    }
    return UnitPoint::bottom();
}

}  // namespace varomint::panelGeometry
