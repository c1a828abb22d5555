#pragma once

#include "Platform/core/Types.h"
#include "Platform/exec/WorkItem.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideOverlay.h"

#include <functional>
#include <memory>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

class AutoHideState;
class AutoHideVisibilityObserver;
class DockAutoHideHost;
class DockFrameStore;
class FullscreenDockPhaseController;

// The show and hide rules of one dock window: whether its auto-hiding or hand-hidden dock is on
// screen (`AutoHideState`), driven by the reveal zone, the pointer over the window, drags and
// drops, the intellihide overlap, Mission Control, keyboard navigation and the hand hide. Delays
// are cancellable work items on the platform's main queue; at most one show, one hide and one
// slide settle are pending. The full-screen phase branches into the hide rules where it is
// attached. Main thread only.
class AutoHideController {
public:
    static constexpr double kHideDelay = 0.15;          // seconds
    static constexpr double kSlideSettleMargin = 0.08;  // seconds
    static constexpr double kReShowGraceMargin = 0.1;   // seconds
    static constexpr double kRevealedExitHold = 0.7;    // seconds after the last expansion activation

    AutoHideController(DockAutoHideHost& host, AutoHideState& state, DockFrameStore& frameStore, platform::Platform& platform);
    ~AutoHideController();
    AutoHideController(const AutoHideController&) = delete;
    AutoHideController& operator=(const AutoHideController&) = delete;

    void attachFullscreenPhase(FullscreenDockPhaseController* fullscreen) { fullscreen_ = fullscreen; }

    // Re-reads the host after a change of the settings snapshot, the intellihide overlap, the hand
    // hide, keyboard navigation or full-screen presence, and runs the change handlers of what changed.
    void refresh();

    // Derived rules, computed afresh.
    bool autoHideApplies() const;
    bool shouldAutoHide() const;
    bool missionControlRevealActive() const;
    bool suppressesHover() const;
    bool isPointerOverDock() const;
    bool isDockInUse() const;
    platform::Duration reShowGrace() const;

    // The reveal zone of the body; empty while auto-hide is not in force.
    std::optional<AutoHideOverlay> makeAutoHideOverlay(double backingScaleFactor);

    // Inputs from the container's views and observers.
    void hoverReported(bool hovering);  // the window's mouse tracker; dropped while hover is suppressed
    void setDropTargeted(bool targeted);
    void setDockViewDropActive(bool active);
    void setDragActive(bool active) { isDragActive_ = active; }
    void setMissionControlActive(bool active);
    void handleInteractionEnded();  // a file tray drag ended or a popover closed

    // The rules, in the order the container's handlers name them.
    void handleProximityChange(bool inZone);
    void handleHoverChange(bool hovering);
    void showDock();
    void scheduleShow();
    void scheduleHide(double delaySeconds);
    void hideDock(bool animated);
    void handleDropTargetedChange(bool targeted);
    void handleDockViewDropActiveChange(bool active);
    void handleAutoHideAppliesChange(bool applies);
    void handleMissionControlChange(bool active);
    void handleManualHiddenChange(bool hidden);
    void handleNavigationActiveChange(bool active);
    void handleSlideOffscreenChanged(bool offscreen);
    void handleAutoHideVisibilityChanged();
    void beginAutoHideSlideGate(double durationSeconds, bool scaled);
    void settleAutoHideSlide();
    void reconcileHoverAfterSlide();

    void cancelAndClearPendingHide();
    // Cancels every pending item; the container's teardown.
    void teardown();

    // State for the container and for tests.
    bool hoverState() const { return hoverState_; }
    bool isDropTargeted() const { return isDropTargeted_; }
    bool isDockViewDropActive() const { return isDockViewDropActive_; }
    bool showedViaDrag() const { return showedViaDrag_; }
    bool isDragActive() const { return isDragActive_; }
    bool isMissionControlActive() const { return isMissionControlActive_; }
    // Geometry reports of the dock content are ignored while a slide holds the gate.
    bool isSlideGateClosed() const { return slideGate_; }
    bool hasPendingShow() const { return showDelayWorkItem_ && !showDelayWorkItem_->isCancelled(); }
    bool hasPendingHide() const { return hideDelayWorkItem_ && !hideDelayWorkItem_->isCancelled(); }

private:
    platform::WorkItem after(double delaySeconds, std::function<void(AutoHideController&)> work);
    void cancelPendingShow();
    void cancelAndClearPendingShow();
    void cancelPendingHide();
    bool isFullscreenRevealed() const;

    DockAutoHideHost& host_;
    AutoHideState& state_;
    DockFrameStore& frameStore_;
    platform::Platform& platform_;
    FullscreenDockPhaseController* fullscreen_ = nullptr;
    std::unique_ptr<AutoHideVisibilityObserver> visibilityObserver_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    bool hoverState_ = false;
    bool isDropTargeted_ = false;
    bool isDockViewDropActive_ = false;
    bool showedViaDrag_ = false;
    bool isDragActive_ = false;
    bool isMissionControlActive_ = false;
    std::optional<platform::WorkItem> showDelayWorkItem_;
    std::optional<platform::WorkItem> hideDelayWorkItem_;
    bool slideGate_ = false;
    std::optional<platform::WorkItem> slideSettleWork_;
    std::optional<platform::Duration> hideSlideStartedAt_;  // uptime of the last animated hide

    // Last values seen by refresh().
    bool lastApplies_;
    bool lastManualHidden_;
    bool lastNavigationActive_;
};

}  // namespace varomint
