#include "VaroMint_Pro/dock/window/DockMouseTrackerBinding.h"

#include "VaroMint_Pro/dock/motion/magnification/MagnificationCoordinator.h"
#include "VaroMint_Pro/dock/motion/magnification/WindowMouseTracker.h"

namespace varomint {

namespace {

bool isZero(const QRectF& rect) { return rect == QRectF(); }

}  // namespace

DockMouseTrackerBinding::DockMouseTrackerBinding(MagnificationCoordinator& magnification, Hooks hooks)
    : magnification_(magnification), hooks_(std::move(hooks)) {}

WindowMouseTracker* DockMouseTrackerBinding::trackerOf(QWidget* window) {
    if (!window) return nullptr;
    if (auto* direct = qobject_cast<WindowMouseTracker*>(window)) return direct;
    return window->findChild<WindowMouseTracker*>(QString(), Qt::FindDirectChildrenOnly);
}

void DockMouseTrackerBinding::attach(QWidget* window) const {
    WindowMouseTracker* t = trackerOf(window);
    if (!t) return;
    t->bindCoordinator(&magnification_);
    // The source goes with the tracker, so `t` is alive whenever it runs.
    t->setOpaqueOutlineSource([outline = hooks_.opaqueOutline, t] { return outline(*t); });
    t->onHoverChange = hooks_.hoverChanged;
    t->onRevealZoneChange = hooks_.revealZoneChanged;
    t->isPanelShown = hooks_.isPanelShown;
}

void DockMouseTrackerBinding::detach(QWidget* window) const {
    WindowMouseTracker* t = trackerOf(window);
    if (!t) return;
    t->onHoverChange = nullptr;
    t->onRevealZoneChange = nullptr;
    t->isPanelShown = nullptr;
    t->setRevealZone(QRectF());
    t->setOpaqueOutlineSource(nullptr);
    if (t->coordinator() == &magnification_) {
        if (magnification_.mouseTracker() == t) magnification_.setMouseTracker(nullptr);
        t->setCoordinator(nullptr);
    }
}

void DockMouseTrackerBinding::writeHitRegion(WindowMouseTracker& t, const DockHitRegion& region, DockPosition edge) {
    if (region.isEmpty) {
        if (!isZero(t.baseHitRect)) {
            t.baseHitRect = QRectF();
            t.hoverLatched = false;
            t.refreshHitRect();
        }
        if (!isZero(t.edgeGuardRect)) {
            t.edgeGuardRect = QRectF();
            t.refreshEdgeGuard();
        }
        return;
    }
    if (t.edgeGuardRect != region.edgeGuardRect) {
        t.edgeGuardRect = region.edgeGuardRect;
        t.refreshEdgeGuard();
    }
    t.dockContentRect = region.dockContentRect;
    t.dockPosition = edge;
    t.remapEdgeClicks = region.remapEdgeClicks;
    if (t.restrictsHitTestToRect != region.restrictsHitTestToRect) {
        t.restrictsHitTestToRect = region.restrictsHitTestToRect;
        emit t.inputRegionChanged();
    }
    if (t.magnificationOverflow != region.magnificationOverflow) {
        t.magnificationOverflow = region.magnificationOverflow;
        t.refreshHitRect();
    }
    if (t.baseHitRect != region.hitRect) {
        t.baseHitRect = region.hitRect;
        if (region.hitRect.isEmpty()) t.hoverLatched = false;
        t.refreshHitRect();
    }
}

}  // namespace varomint
