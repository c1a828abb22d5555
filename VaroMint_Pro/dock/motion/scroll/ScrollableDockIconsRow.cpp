#include "VaroMint_Pro/dock/motion/scroll/ScrollableDockIconsRow.h"

#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/dock/navigation/DockNavController.h"
#include "VaroMint_Pro/dock/motion/scroll/DockScrollRouter.h"
#include "VaroMint_Pro/dock/motion/effects/BounceHeadroom.h"
#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"

#include <algorithm>
#include <cmath>

namespace varomint {

double ScrollableDockIconsRow::Headroom::inward() const {
    // Not clamped: a scale below 1 takes room back.
    return bounceHeadroom(magnification.iconSize, enableBounceAnimation) + magnification.maximumOverflow();
}

QRectF ScrollableDockIconsRow::reportedFrame(DockPosition position, bool allowsScroll, bool centersContent,
                                             const QRectF& row, double contentStart, double contentExtent,
                                             double inwardHeadroom) {
    QRectF frame = row;
    if (!allowsScroll && !centersContent) {
        if (isHorizontal(position)) frame = QRectF(contentStart, row.top(), contentExtent, row.height());
        else frame = QRectF(row.left(), contentStart, row.width(), contentExtent);
    }
    switch (position) {
    case DockPosition::bottom: return frame.adjusted(0, -inwardHeadroom, 0, 0);
    case DockPosition::top: return frame.adjusted(0, 0, 0, inwardHeadroom);
    case DockPosition::left: return frame.adjusted(0, 0, inwardHeadroom, 0);
    case DockPosition::right: break;
    }
    return frame.adjusted(-inwardHeadroom, 0, 0, 0);
}

ScrollableDockIconsRow::ScrollableDockIconsRow(Inputs inputs) : inputs_(std::move(inputs)) {
    if (!inputs_.reportsMagnificationScrollOffset && inputs_.magnificationCoordinator)
        inputs_.magnificationCoordinator->contentCenteringInset = 0;
}

double ScrollableDockIconsRow::centeringInset() const {
    if (!inputs_.centersContent || !(contentExtent_ > 0) || !(viewportExtent_ > contentExtent_)) return 0;
    return (viewportExtent_ - contentExtent_) * 0.5;
}

bool ScrollableDockIconsRow::isScrollEnabled() const {
    if (!inputs_.allowsScroll || !isOverflowing()) return false;
    return !(inputs_.scrollRouter && inputs_.scrollRouter->overlayBlocksScroll());
}

void ScrollableDockIconsRow::setExtents(double viewport, double content) {
    if (viewport == viewportExtent_ && content == contentExtent_) return;
    const double inset = centeringInset();
    viewportExtent_ = viewport;
    contentExtent_ = content;
    // A row that shrank keeps its trailing end in view.
    offset_ = std::clamp(offset_, 0.0, std::max(0.0, contentOverflow()));
    refreshScrollEdges();
    if (centeringInset() != inset) reportCenteringInset();
}

void ScrollableDockIconsRow::scrollTo(double offset) {
    if (offset == offset_) return;
    const DockScrollMetrics before = metricsForOffset(offset_);
    offset_ = offset;
    handleScrollChange(before, metricsForOffset(offset_));
}

bool ScrollableDockIconsRow::scrollBy(double delta) {
    if (!isScrollEnabled() || !std::isfinite(delta)) return false;
    const double target = std::clamp(offset_ + delta, 0.0, contentOverflow());
    if (target == offset_) return false;
    scrollTo(target);
    return true;
}

void ScrollableDockIconsRow::refreshScrollEdges() {
    reportScrollEdges(DockScrollEdges::resolve(metricsForOffset(offset_), reported_));
}

void ScrollableDockIconsRow::reportScrollEdges(const DockScrollEdges& edges) {
    if (edges == reported_) return;
    reported_ = edges;
    if (inputs_.onScrollEdgesChange) inputs_.onScrollEdgesChange(edges);
}

void ScrollableDockIconsRow::reportCenteringInset() {
    if (!inputs_.magnificationCoordinator) return;
    inputs_.magnificationCoordinator->contentCenteringInset =
        inputs_.reportsMagnificationScrollOffset ? centeringInset() : 0;
}

void ScrollableDockIconsRow::handleScrollChange(const DockScrollMetrics& o, const DockScrollMetrics& n) {
    reportScrollEdges(DockScrollEdges::resolve(n, reported_));

    const double movement = std::abs(n.clampedOffset() - o.clampedOffset());
    const double maximum = n.maximumOffset();
    MagnificationCoordinator* coordinator = inputs_.magnificationCoordinator;
    // Resting at the same end (content growing under a pinned offset) is no scroll to react to.
    if (movement > 0.5 && !DockScrollMetrics::isPinnedAtSameEdge(o, n)) {
        if (inputs_.hoverSuppression) inputs_.hoverSuppression->suppress(DockIconHoverSuppression::kScrollSuppression);
        if (coordinator) {
            const double clamped = std::min(maximum, n.offset);
            coordinator->pauses().scrollEndedPinnedToEdge =
                n.isScrollable() && (n.offset <= 0 || clamped <= 0.5 || maximum - clamped <= 0.5);
            coordinator->pauseForScroll(DockIconHoverSuppression::kScrollSuppression);
        }
    }
    if (coordinator) {
        const double reported = n.isScrollable() && inputs_.reportsMagnificationScrollOffset
                                    ? std::clamp(n.offset, 0.0, maximum)
                                    : 0;
        if (std::abs(reported - coordinator->scrollOffset) > 0.05) coordinator->scrollOffset = reported;
    }
    if (n.isScrollable() && movement > 0.5) {
        if (inputs_.navController && inputs_.navController->isActive()) return;
        if (inputs_.hideDisplayedPanel) inputs_.hideDisplayedPanel();
    }
}

}  // namespace varomint
