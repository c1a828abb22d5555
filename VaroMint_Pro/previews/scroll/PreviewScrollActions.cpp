#include "VaroMint_Pro/previews/scroll/PreviewScrollActions.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/previews/panel/WindowPreviewPanelContent.h"
#include "VaroMint_Pro/previews/scroll/ScrollWheelTracker.h"

#include <QWidget>

#include <cmath>

namespace varomint {

using Phase = ScrollWheelEvent::Phase;

bool PreviewScrollActions::isActive(const PreviewConfiguration& configuration) {
    return configuration.scrollUpAction != PreviewScrollAction::none ||
           configuration.scrollDownAction != PreviewScrollAction::none;
}

PreviewScrollActions* PreviewScrollActions::apply(WindowPreviewPanelContent& panel, QWidget* content,
                                                  PerformAction perform) {
    if (!content || !isActive(panel.configuration())) return nullptr;
    auto* actions = new PreviewScrollActions(panel, std::move(perform), platform::Platform::current(), content);
    QPointer<PreviewScrollActions> weak(actions);
    new ScrollWheelTracker(content, [weak](const ScrollWheelEvent& event) {
        return weak && weak->handleScrollEvent(event);
    });
    return actions;
}

PreviewScrollActions::PreviewScrollActions(WindowPreviewPanelContent& panel, PerformAction perform,
                                           platform::Platform& platform, QObject* parent)
    : QObject(parent), panel_(&panel), perform_(std::move(perform)), platform_(platform) {}

PreviewScrollActions::~PreviewScrollActions() = default;

std::optional<WindowPreview> PreviewScrollActions::scrollActionTarget() const {
    if (!panel_) return std::nullopt;
    const WindowPreviewPanelState& state = panel_->state();
    const std::optional<QString> id = *state.keyHoveredPreviewId ? *state.keyHoveredPreviewId : state.hoveredPreviewId;
    if (!id) return std::nullopt;
    for (const WindowPreview& preview : panel_->visiblePreviews())
        if (preview.id == *id) return preview;
    return std::nullopt;
}

bool PreviewScrollActions::handleScrollEvent(const ScrollWheelEvent& event) {
    if (!panel_) return false;
    PreviewScrollGestureState& gesture = *panel_->state().scrollGestureState;
    // The inertia after the fingers lift: swallowed only behind a gesture that fired.
    if (event.momentumPhase != Phase::none) return gesture.firedThisGesture;
    if (!scrollActionTarget()) return false;
    const double sign = event.isDirectionInvertedFromDevice ? -1 : 1;
    switch (event.phase) {
        case Phase::none:
            if (std::abs(event.scrollingDeltaY) <= kWheelStepThreshold) return false;
            fireScrollAction(sign * event.scrollingDeltaY);
            return true;
        case Phase::began:
            gesture.cumulativeDeltaY = 0;
            gesture.cumulativeDeltaX = 0;
            gesture.firedThisGesture = false;
            return true;
        case Phase::ended:
        case Phase::cancelled:
            gesture.cumulativeDeltaY = 0;
            gesture.cumulativeDeltaX = 0;
            return true;
        case Phase::changed:
        case Phase::stationary:
        case Phase::mayBegin:
            gesture.cumulativeDeltaY += event.scrollingDeltaY;
            gesture.cumulativeDeltaX += event.scrollingDeltaX;
            if (!gesture.firedThisGesture && std::abs(gesture.cumulativeDeltaY) > kGestureThreshold &&
                std::abs(gesture.cumulativeDeltaY) > std::abs(gesture.cumulativeDeltaX)) {
                gesture.firedThisGesture = true;
                fireScrollAction(sign * gesture.cumulativeDeltaY);
            }
            return true;
    }
    return false;
}

void PreviewScrollActions::fireScrollAction(double delta) {
    if (!panel_) return;
    PreviewScrollGestureState& gesture = *panel_->state().scrollGestureState;
    const double now = platform_.clock().absoluteTime();
    if (now - gesture.lastFireTime <= kMinimumFireInterval) return;
    const PreviewConfiguration& configuration = panel_->configuration();
    const std::optional<PreviewAction> action =
        previewAction(delta > 0 ? configuration.scrollUpAction : configuration.scrollDownAction);
    if (!action) return;
    const std::optional<WindowPreview> target = scrollActionTarget();
    if (!target) return;
    gesture.lastFireTime = now;
    if (perform_) perform_(*action, *target);
}

}  // namespace varomint
