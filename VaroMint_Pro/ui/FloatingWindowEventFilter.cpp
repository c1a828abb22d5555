#include "VaroMint_Pro/ui/FloatingWindowEventFilter.h"

#include "Platform/input/Constants.h"
#include "VaroMint_Pro/ui/EdgePressRemap.h"

namespace varomint {

namespace {

bool containsPoint(const QRectF& r, QPointF p) {
    return p.x() >= r.left() && p.x() < r.left() + r.width() && p.y() >= r.top() && p.y() < r.top() + r.height();
}

// A null or zero-sized rectangle counts as empty, as the window system's test does.
bool isEmptyRect(const QRectF& r) { return !(r.width() > 0 && r.height() > 0); }

}  // namespace

platform::EventDisposition FloatingWindowEventFilter::Routing::disposition() const {
    switch (kind) {
    case Kind::drop:
    case Kind::handled:
    case Kind::held:
        return platform::EventDisposition::drop();
    case Kind::forwardCopy:
        return platform::EventDisposition::relocate(location);
    case Kind::forward:
        break;
    }
    return platform::EventDisposition::forward();
}

bool isSecondaryClick(const platform::WindowEvent& event) {
    return event.type == platform::kNSEventTypeRightMouseDown ||
           (event.type == platform::kNSEventTypeLeftMouseDown &&
            (event.modifierFlags & platform::kCGEventFlagMaskControl) != 0);
}

FloatingWindowEventFilter::Routing FloatingWindowEventFilter::route(const platform::WindowEvent& event, double now,
                                                                    Tracker* tracker, const ClickViews& views) {
    if (event.type == platform::kNSEventTypeMouseMoved)
        if (std::optional<Routing> decided = filterMouseMoved(event.locationInWindow, now, tracker)) return *decided;
    return routeClick(event, tracker, views);
}

std::optional<FloatingWindowEventFilter::Routing> FloatingWindowEventFilter::filterMouseMoved(QPointF p, double now,
                                                                                              Tracker* tracker) {
    const QPointF d = p - lastWindowPoint_;
    const bool moved = d.x() * d.x() + d.y() * d.y() >= kMoveThresholdSquared;
    if (moved) lastWindowPoint_ = p;
    if (!tracker || isEmptyRect(tracker->hitRect())) return std::nullopt;
    updateWindowHitRect(*tracker);
    const bool inside = isEmptyRect(windowHitRect_) || containsPoint(windowHitRect_, p);
    if (!inside) {
        if (!mouseInHitRect_) return Routing::drop();
        tracker->schedulePointerExit();
        mouseInHitRect_ = false;
        lastSuperSendTime_ = now;
        return std::nullopt;
    }
    const bool wasInside = mouseInHitRect_;
    mouseInHitRect_ = true;
    const QPointF q = toTracker(p);
    if (moved) tracker->updatePointer(q);
    const std::optional<QPointF> mapped = tracker->remappedPressLocation(q);
    if (wasInside && now - lastSuperSendTime_ < kMovedSendInterval)
        return Routing::heldFor(kMovedSendInterval - (now - lastSuperSendTime_));
    lastSuperSendTime_ = now;
    if (mapped) return Routing::copyAt(toWindow(*mapped));
    return std::nullopt;
}

FloatingWindowEventFilter::Routing FloatingWindowEventFilter::routeClick(const platform::WindowEvent& event,
                                                                         Tracker* tracker, const ClickViews& views) {
    const QPointF windowPoint = event.locationInWindow;
    if (event.type == platform::kNSEventTypeOtherMouseDown && event.buttonNumber == kMiddleButton && views.middleClick &&
        views.middleClick(windowPoint))
        return Routing::handled();
    if (isSecondaryClick(event) && views.rightClick && views.rightClick(windowPoint)) return Routing::handled();
    const std::optional<QPointF> remapped = remappedEdgeLocation(event, tracker);
    if (!remapped) return Routing::forward();
    if (isSecondaryClick(event) && views.rightClick && views.rightClick(*remapped)) return Routing::handled();
    return Routing::copyAt(*remapped);
}

void FloatingWindowEventFilter::updateWindowHitRect(const Tracker& tracker) {
    const double h = tracker.boundsHeight();
    const QRectF hit = tracker.hitRect();
    if (!isEmptyRect(windowHitRect_) && h == lastTrackerHeight_ && hit == lastTrackerHitRect_) return;
    windowHitRect_ = QRectF(hit.x(), h - hit.y() - hit.height(), hit.width(), hit.height());
    lastTrackerHeight_ = h;
    lastTrackerHitRect_ = hit;
}

std::optional<QPointF> FloatingWindowEventFilter::remappedEdgeLocation(const platform::WindowEvent& event,
                                                                       Tracker* tracker) {
    using namespace platform;
    const quint32 type = event.type;
    const bool leftFollow = type == kNSEventTypeLeftMouseUp || type == kNSEventTypeLeftMouseDragged;
    const bool press = type == kNSEventTypeLeftMouseDown || type == kNSEventTypeRightMouseDown ||
                       type == kNSEventTypeRightMouseUp;
    if (!leftFollow && !press) return std::nullopt;
    if (!tracker || !tracker->remapEdgeClicks()) return std::nullopt;
    // A press can come before any move has measured the tracker.
    updateWindowHitRect(*tracker);
    const QPointF p = event.locationInWindow;
    const QPointF q = toTracker(p);
    if (leftFollow) {
        const std::optional<QSizeF> offset = pressRemapOffset_;
        if (type == kNSEventTypeLeftMouseUp) pressRemapOffset_.reset();
        if (!offset || (offset->width() == 0 && offset->height() == 0)) return std::nullopt;
        return QPointF(p.x() + offset->width(), lastTrackerHeight_ - (q.y() + offset->height()));
    }
    const std::optional<QPointF> target =
        edgeRemappedPressLocation(q, tracker->dockContentRect(), tracker->hitRect(), tracker->isHorizontalDock(),
                                  tracker->remappedPressLocation(q));
    if (type == kNSEventTypeLeftMouseDown)
        pressRemapOffset_ = target ? QSizeF(target->x() - q.x(), target->y() - q.y()) : QSizeF(0, 0);
    if (!target) return std::nullopt;
    return toWindow(*target);
}

}  // namespace varomint
