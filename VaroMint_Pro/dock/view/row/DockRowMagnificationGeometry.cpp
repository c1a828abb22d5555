#include "VaroMint_Pro/dock/view/row/DockRowMagnificationGeometry.h"

#include "VaroMint_Pro/dock/motion/magnification/RowMagnificationTarget.h"

#include <algorithm>

namespace varomint {

namespace {

// `r` started behind `l` along the axis, never past its own far edge.
QRectF behind(const QRectF& r, const QRectF& l, bool horizontal) {
    if (horizontal) {
        const double x = std::min(r.right(), std::max(l.right(), r.left()));
        return {x, r.top(), r.right() - x, r.height()};
    }
    const double y = std::min(r.bottom(), std::max(l.bottom(), r.top()));
    return {r.left(), y, r.width(), r.bottom() - y};
}

bool isEmptyRect(const QRectF& r) { return !(r.width() > 0 && r.height() > 0); }

}  // namespace

QRectF DockRowMagnificationGeometry::activeContentFrame(const Context& context, const QRectF& v, const QRectF& c,
                                                        const QRectF& leadingControls) {
    if (isEmptyRect(v)) return {};
    const bool horizontal = isHorizontal(context.edge);
    const bool hasControls = !isEmptyRect(leadingControls);
    if (context.dockStyle != DockStyle::taskbar && !context.forceIdealIconSize && !isEmptyRect(c)) {
        QRectF r;
        if (horizontal) {
            const double x = std::max(v.left(), c.left());
            r = QRectF(x, v.top(), std::max(0.0, std::min(v.right(), c.right()) - x), v.height());
        } else {
            const double y = std::max(v.top(), c.top());
            r = QRectF(v.left(), y, v.width(), std::max(0.0, std::min(v.bottom(), c.bottom()) - y));
        }
        if (hasControls && leadingControls.intersects(r)) r = behind(r, leadingControls, horizontal);
        return r;
    }
    if (hasControls && leadingControls.intersects(v)) return behind(v, leadingControls, horizontal);
    return {};
}

void DockRowMagnificationGeometry::sync() {
    const bool taskbar = context_.taskbarWithoutMagnifiedZones;
    const QRectF content = taskbar ? content_ : QRectF();
    const QRectF active = taskbar ? content : activeContentFrame(context_, viewport_, content_, leadingControls_);
    if (target_.contentViewportFrame() != content) target_.setContentViewportFrame(content);
    if (target_.activeContentFrame() != active) target_.setActiveContentFrame(active);
    if (isEmptyRect(leadingControls_)) target_.setLeadingDeadZoneRestEdge(std::nullopt);
    else target_.setLeadingDeadZoneRestEdge(isHorizontal(context_.edge) ? leadingControls_.right()
                                                                        : leadingControls_.bottom());
}

void DockRowMagnificationGeometry::viewportFrameChanged(const QRectF& frame) {
    if (onIconsFrameChange_) onIconsFrameChange_(frame);
    viewport_ = frame;
    target_.setViewportFrame(frame, 0);
    sync();
}

void DockRowMagnificationGeometry::storeMagnificationContentFrame(const QRectF& frame) {
    content_ = frame;
    sync();
}

void DockRowMagnificationGeometry::leadingControlsFrameChanged(const QRectF& frame) {
    if (frame == leadingControls_) return;
    leadingControls_ = frame;
    sync();
}

void DockRowMagnificationGeometry::leadingControlsDisappeared() {
    leadingControls_ = QRectF();
    sync();
}

void DockRowMagnificationGeometry::magnificationSpaceAppeared(const QSet<SlotRegion>& regions) {
    magnificationRegionsChanged(regions);
}

void DockRowMagnificationGeometry::magnificationRegionsChanged(const QSet<SlotRegion>& regions) {
    sync();
    target_.setActiveHoverRegions(regions.isEmpty() ? QSet{SlotRegion::content} : regions);
}

}  // namespace varomint
