#include "VaroMint_Pro/dock/icons/TooltipPillPlacement.h"

#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationState.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/ui/NamePill.h"

#include <algorithm>
#include <cmath>

namespace varomint {

TooltipPillPlacement::Magnification TooltipPillPlacement::magnificationOf(const TooltipData& tooltip) const {
    if (!tooltip.anchorId.isEmpty() && magnificationCoordinator) {
        if (const auto slot = magnificationCoordinator->lastSlotTransform(tooltip.anchorId)) {
            // A slot at rest says nothing; the hover state decides then.
            if (std::abs(slot->scale - 1) > 0.001 || std::abs(slot->nudge) > 0.5) return {slot->scale, slot->nudge};
        }
    }
    if (tooltip.isMagnified) {
        if (magnificationState) return {magnificationState->nearestScale(), magnificationState->nearestNudge()};
        return {tooltip.maxScale, 0};
    }
    return {};
}

QRectF TooltipPillPlacement::magnifiedIcon(const QRectF& r, Magnification m) const {
    const double w = m.scale * r.width();
    const double h = m.scale * r.height();
    switch (dockPosition) {
    case DockPosition::bottom: return {r.center().x() + m.nudge - w / 2, r.bottom() - h, w, h};
    case DockPosition::top: return {r.center().x() + m.nudge - w / 2, r.top(), w, h};
    case DockPosition::left: return {r.left(), r.center().y() + m.nudge - h / 2, w, h};
    case DockPosition::right: return {r.right() - w, r.center().y() + m.nudge - h / 2, w, h};
    }
    return r;
}

QPointF TooltipPillPlacement::pillOffset(const TooltipData& tooltip, const QRectF& tile, QSizeF pillSize) const {
    const QSizeF p = effectivePillSize(pillSize, textSize);
    const double gap = dockEdgePadding + kExtraGap;
    const QRectF m = magnifiedIcon(tile, magnificationOf(tooltip));
    QPointF at;
    switch (dockPosition) {
    case DockPosition::bottom: at = {m.center().x() - p.width() / 2, m.top() - gap - p.height()}; break;
    case DockPosition::top: at = {m.center().x() - p.width() / 2, m.bottom() + gap}; break;
    case DockPosition::left: at = {m.right() + gap, m.center().y() - p.height() / 2}; break;
    case DockPosition::right: at = {m.left() - gap - p.width(), m.center().y() - p.height() / 2}; break;
    }
    // Along the dock only; the lower bound wins when the pill is wider than the room.
    if (isHorizontal(dockPosition)) {
        const double upper = area.width() - containerOrigin.x() - p.width() - kScreenMargin;
        at.setX(std::max(kScreenMargin - containerOrigin.x(), std::min(upper, at.x())));
    } else {
        const double upper = area.height() - containerOrigin.y() - p.height() - kScreenMargin;
        at.setY(std::max(kScreenMargin - containerOrigin.y(), std::min(upper, at.y())));
    }
    return at;
}

QSizeF TooltipPillPlacement::effectivePillSize(QSizeF pillSize, double textSize) {
    if (pillSize.height() > 0) return pillSize;
    return {pillSize.width(), NamePill::lineHeight(textSize) + 2 * NamePill::kVerticalPadding};
}

double TooltipPillPlacement::maxContentWidth(double visibleWidth, double textSize) {
    return std::min(0.6 * visibleWidth, std::max(22 * textSize, 200.0));
}

UnitPoint TooltipPillPlacement::scaleAnchor(TooltipAnimationStyle style, DockPosition position) {
    if (style == TooltipAnimationStyle::local) return UnitPoint::center();
    switch (position) {
    case DockPosition::bottom: return UnitPoint::bottom();
    case DockPosition::top: return UnitPoint::top();
    case DockPosition::left: return UnitPoint::leading();
    case DockPosition::right: return UnitPoint::trailing();
    }
    return UnitPoint::center();
}

}  // namespace varomint
