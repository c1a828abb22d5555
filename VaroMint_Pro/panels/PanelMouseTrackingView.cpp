#include "VaroMint_Pro/panels/PanelMouseTrackingView.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "Platform/input/Constants.h"
#include "Platform/input/Input.h"
#include "VaroMint_Pro/panels/PanelCoordinator.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/settings/keys/AppearanceRules.h"
#include "VaroMint_Pro/ui/Animation.h"
#include "VaroMint_Pro/ui/Geometry.h"

namespace varomint {

namespace {
platform::Queue& mainQueue() { return platform::Platform::current().executor().main(); }
double dismissDelay() { return Defaults::standard().get(SettingsKeys::panelDismissDelay()); }
}  // namespace

PanelMouseTrackingView::PanelMouseTrackingView(PanelCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), coordinator_(coordinator) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

PanelMouseTrackingView::~PanelMouseTrackingView() { stopPolling(); }

void PanelMouseTrackingView::configure(std::optional<QRectF> anchorRect, std::function<bool()> isAnchorStillHovered,
                                       bool retainOriginalFrame, std::function<void()> onDismiss) {
    anchorRect_ = anchorRect;
    isAnchorStillHovered_ = std::move(isAnchorStillHovered);
    retainOriginalFrame_ = retainOriginalFrame;
    onDismiss_ = std::move(onDismiss);
}

void PanelMouseTrackingView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    startPolling();
}

void PanelMouseTrackingView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopPolling();
}

void PanelMouseTrackingView::startPolling() {
    stopPolling();
    footprint_ = {};
    QPointer<PanelMouseTrackingView> self(this);
    initialCheck_ = mainQueue().postAfter(seconds(kInitialCheckSeconds), [self] {
        if (self) self->checkInitialPosition();
    });
    pollSeconds_ = std::chrono::duration<double>(panelPointerPollInterval(dismissDelay())).count();
    polling_ = true;
    scheduleTick();
}

void PanelMouseTrackingView::scheduleTick() {
    QPointer<PanelMouseTrackingView> self(this);
    tick_ = mainQueue().postAfter(seconds(pollSeconds_), [self] {
        if (!self || !self->polling_) return;
        self->pollPointer();
        if (self && self->polling_) self->scheduleTick();
    });
}

void PanelMouseTrackingView::stopPolling() {
    polling_ = false;
    tick_.cancel();
    tick_ = {};
    initialCheck_.cancel();
    pendingDismissal_.cancel();
    pendingDismissal_ = {};
}

QRectF PanelMouseTrackingView::effectivePanelFrame() {
    const QRectF current = coordinator_.frame();
    return retainOriginalFrame_ ? footprint_.retain(current) : current;
}

bool PanelMouseTrackingView::isOverChildPanel(QPointF point) {
    const auto area = coordinator_.childPanelFootprint();
    return area && geometry::contains(*area, point);
}

PanelMouseTrackingView::Tests PanelMouseTrackingView::baseTests(QPointF p) {
    Tests t;
    t.onPanel = geometry::contains(effectivePanelFrame(), p);
    t.inAnchorZone = anchorRect_ && geometry::contains(geometry::grown(*anchorRect_, kGraceZonePadding), p);
    t.anchorHovered = isAnchorStillHovered_ ? isAnchorStillHovered_() : false;
    return t;
}

bool PanelMouseTrackingView::fileDragHolds() {
    if (!coordinator_.isFileDragActive) return false;
    if (platform::Platform::current().input().pressedMouseButtons() & platform::kPrimaryMouseButton) return true;
    coordinator_.isFileDragActive = false;
    return false;
}

void PanelMouseTrackingView::checkInitialPosition() {
    if (!coordinator_.currentlyDisplayedID()) return;
    const Tests t = baseTests(platform::Platform::current().input().mouseLocation());
    if (t.onPanel || t.inAnchorZone) {
        coordinator_.mouseIsWithinPanel = true;
        return;
    }
    coordinator_.mouseIsWithinPanel = t.anchorHovered;
    if (!t.anchorHovered) scheduleDismissal();
}

void PanelMouseTrackingView::pollPointer() {
    if (!coordinator_.currentlyDisplayedID()) {
        stopPolling();
        return;
    }
    const QPointF p = platform::Platform::current().input().mouseLocation();
    const Tests t = baseTests(p);
    const bool inside = t.onPanel || t.inAnchorZone || t.anchorHovered || isOverChildPanel(p) ||
                        coordinator_.isWindowDragActive || fileDragHolds();
    const bool wasInside = coordinator_.mouseIsWithinPanel;
    coordinator_.mouseIsWithinPanel = inside;
    if (inside) {
        pendingDismissal_.cancel();
        pendingDismissal_ = {};
        return;
    }
    // A dismissal that found a reason to keep the panel left none pending; while the pointer
    // stays away a new one is scheduled, so the panel cannot stay open for good.
    if (wasInside || !hasPendingDismissal()) scheduleDismissal();
}

void PanelMouseTrackingView::scheduleDismissal() {
    pendingDismissal_.cancel();
    QPointer<PanelMouseTrackingView> self(this);
    pendingDismissal_ = mainQueue().postAfter(seconds(dismissDelay()), [self] {
        if (!self) return;
        self->pendingDismissal_ = {};
        self->dismissIfOutside();
    });
}

void PanelMouseTrackingView::dismissIfOutside() {
    if (coordinator_.isFileDragActive) {
        if (platform::Platform::current().input().pressedMouseButtons() & platform::kPrimaryMouseButton) return;
        coordinator_.isFileDragActive = false;
    }
    const QPointF p = platform::Platform::current().input().mouseLocation();
    const Tests t = baseTests(p);
    if (t.onPanel || t.inAnchorZone || isOverChildPanel(p) || t.anchorHovered) return;
    if (coordinator_.shouldValidate() && coordinator_.shouldValidate()()) return;
    if (coordinator_.isWindowDragActive) return;
    if (onDismiss_) onDismiss_();
}

}  // namespace varomint
