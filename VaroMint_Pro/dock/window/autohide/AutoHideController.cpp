#include "VaroMint_Pro/dock/window/autohide/AutoHideController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideState.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideVisibilityObserver.h"
#include "VaroMint_Pro/dock/window/autohide/DockAutoHideHost.h"
#include "VaroMint_Pro/dock/view/DockFrameStore.h"
#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhaseController.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/ui/Animation.h"

#include <algorithm>

namespace varomint {

namespace {

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

double toSeconds(platform::Duration d) { return std::chrono::duration<double>(d).count(); }

}  // namespace

AutoHideController::AutoHideController(DockAutoHideHost& host, AutoHideState& state, DockFrameStore& frameStore,
                                       platform::Platform& platform)
    : host_(host),
      state_(state),
      frameStore_(frameStore),
      platform_(platform),
      lastApplies_(autoHideApplies()),
      lastManualHidden_(host.isDockManuallyHidden()),
      lastNavigationActive_(host.isNavigationActive()) {
    // The observer's reports run on the next main-queue turn, after the change that caused them
    // has finished, as change observers of a view do.
    std::weak_ptr<bool> alive = alive_;
    visibilityObserver_ = std::make_unique<AutoHideVisibilityObserver>(
        state_, shouldAutoHide(),
        [this, alive](bool offscreen) {
            platform_.executor().main().post([this, alive, offscreen] {
                if (alive.lock()) handleSlideOffscreenChanged(offscreen);
            });
        },
        [this, alive] {
            platform_.executor().main().post([this, alive] {
                if (alive.lock()) handleAutoHideVisibilityChanged();
            });
        });
}

AutoHideController::~AutoHideController() { teardown(); }

void AutoHideController::refresh() {
    const bool manual = host_.isDockManuallyHidden();
    if (manual != lastManualHidden_) {
        lastManualHidden_ = manual;
        handleManualHiddenChange(manual);
    }
    const bool applies = autoHideApplies();
    if (applies != lastApplies_) {
        lastApplies_ = applies;
        handleAutoHideAppliesChange(applies);
    }
    const bool navigation = host_.isNavigationActive();
    if (navigation != lastNavigationActive_) {
        lastNavigationActive_ = navigation;
        handleNavigationActiveChange(navigation);
    }
    visibilityObserver_->setShouldAutoHide(shouldAutoHide());
    if (fullscreen_) fullscreen_->refresh();
}

bool AutoHideController::autoHideApplies() const {
    const DockSettings& s = host_.dockSettings();
    return s.enableAutoHide && (s.autoHideMode == DockAutoHideMode::always || host_.intellihideOverlaps());
}

bool AutoHideController::shouldAutoHide() const { return autoHideApplies() || host_.isDockManuallyHidden(); }

bool AutoHideController::missionControlRevealActive() const {
    const DockSettings& s = host_.dockSettings();
    return isMissionControlActive_ && s.enableAutoHide && s.autoHideRevealInMissionControl && !host_.isDockManuallyHidden();
}

bool AutoHideController::suppressesHover() const { return shouldAutoHide() && !state_.isVisible(); }

bool AutoHideController::isPointerOverDock() const { return host_.isPointerOverDockFrame().value_or(hoverState_); }

bool AutoHideController::isDockInUse() const {
    return missionControlRevealActive() || host_.hasOpenPopovers() || host_.isNavigationActive() ||
           host_.isExpansionGestureActive() || isDropTargeted_ || isDockViewDropActive_ || host_.hasScrollOverlayHandler() ||
           host_.isDraggingFromFileTray();
}

platform::Duration AutoHideController::reShowGrace() const {
    const double slide =
        scaledAnimationDuration(host_.dockSettings().autoHideAnimationDuration, host_.animationSpeed()).value_or(0);
    return seconds(slide + kReShowGraceMargin);
}

std::optional<AutoHideOverlay> AutoHideController::makeAutoHideOverlay(double backingScaleFactor) {
    if (!shouldAutoHide()) return std::nullopt;
    const DockSettings& s = host_.dockSettings();
    AutoHideOverlay overlay;
    overlay.isVisible = state_.isVisible();
    overlay.shouldAutoHide = true;
    overlay.blocksReveal = host_.isDockManuallyHidden();
    overlay.dockPosition = s.dockPositionForDisplay(host_.displayKey());
    overlay.dockFrame = frameStore_.frame();
    overlay.proximityZoneSize = 1 / std::max(1.0, backingScaleFactor);
    overlay.revealOnlyInDockArea = s.autoHideRevealOnlyInDockArea;
    overlay.isDragActive = isDragActive_;
    std::weak_ptr<bool> alive = alive_;
    overlay.setDropTargeted = [this, alive](bool targeted) {
        if (alive.lock()) setDropTargeted(targeted);
    };
    overlay.onProximityChange = [this, alive](bool inZone) {
        if (alive.lock()) handleProximityChange(inZone);
    };
    overlay.onProximityHover = [](bool) {};
    return overlay;
}

void AutoHideController::hoverReported(bool hovering) {
    if (!suppressesHover()) handleHoverChange(hovering);
}

void AutoHideController::setDropTargeted(bool targeted) {
    if (isDropTargeted_ == targeted) return;
    isDropTargeted_ = targeted;
    handleDropTargetedChange(targeted);
}

void AutoHideController::setDockViewDropActive(bool active) {
    if (isDockViewDropActive_ == active) return;
    isDockViewDropActive_ = active;
    handleDockViewDropActiveChange(active);
}

void AutoHideController::setMissionControlActive(bool active) {
    if (isMissionControlActive_ == active) return;
    isMissionControlActive_ = active;
    handleMissionControlChange(active);
}

void AutoHideController::handleInteractionEnded() {
    if (!hoverState_ && shouldAutoHide()) scheduleHide(kHideDelay);
}

void AutoHideController::handleProximityChange(bool inZone) {
    if (host_.isDockManuallyHidden()) return;
    if (inZone) {
        if (!state_.isVisible()) host_.hapticIfFull();
        const bool withinGrace = hideSlideStartedAt_ && platform_.clock().uptime() - *hideSlideStartedAt_ < reShowGrace();
        if (autoHideApplies() && !state_.isVisible() && withinGrace) {
            showDock();
            return;
        }
        scheduleShow();
        return;
    }
    cancelAndClearPendingShow();
    if (state_.isVisible() && !hoverState_) scheduleHide(kHideDelay);
}

void AutoHideController::handleHoverChange(bool hovering) {
    hoverState_ = hovering;
    host_.setDockHovered(hovering);
    if (hovering) {
        cancelAndClearPendingHide();
        if (autoHideApplies() && !host_.isDockManuallyHidden()) showDock();
        if (host_.isNavigationActive() && host_.hasNavigationFocus()) host_.deactivateNavigation();
        return;
    }
    if (!autoHideApplies() && !host_.isDockManuallyHidden() && !isFullscreenRevealed()) return;
    if (isFullscreenRevealed()) {
        if (const auto activated = host_.lastExpansionActivation()) {
            const double elapsed = toSeconds(platform_.clock().uptime() - *activated);
            if (elapsed < kRevealedExitHold) {
                scheduleHide(kRevealedExitHold - elapsed);
                return;
            }
        }
    }
    if (host_.isMagnificationActive()) {
        hideDock(true);
        return;
    }
    scheduleHide(kHideDelay);
}

void AutoHideController::showDock() {
    if (host_.isDockManuallyHidden()) return;
    cancelAndClearPendingShow();
    cancelAndClearPendingHide();
    const QString screen = host_.screenIdentifier();
    if (state_.isVisible()) {
        debugLog(u"[AutoHide] showDock skipped", QString(QStringLiteral("already visible screen=") + screen));
        return;
    }
    debugLog(u"[AutoHide] showDock", QString(QStringLiteral("screen=") + screen));
    host_.resetExpansion();
    host_.resumeAutoHideSlidePause();
    state_.setVisible(true);
    hoverState_ = isPointerOverDock();
    host_.scheduleRevealSeed(
        scaledAnimationDuration(host_.dockSettings().autoHideAnimationDuration, host_.animationSpeed()).value_or(0));
}

void AutoHideController::scheduleShow() {
    if (!shouldAutoHide() || host_.isDockManuallyHidden()) return;
    cancelPendingShow();
    showDelayWorkItem_ = after(host_.dockSettings().autoHideShowDelay, [](AutoHideController& c) { c.showDock(); });
}

void AutoHideController::scheduleHide(double delaySeconds) {
    if (!autoHideApplies() && !host_.isDockManuallyHidden() && !isFullscreenRevealed()) return;
    cancelPendingHide();
    hideDelayWorkItem_ = after(delaySeconds, [](AutoHideController& c) { c.hideDock(true); });
}

void AutoHideController::hideDock(bool animated) {
    const bool inUseOrUnderPointer = isDockInUse() || isPointerOverDock();
    if (isFullscreenRevealed()) {
        if (!inUseOrUnderPointer && isFullscreenRevealed()) {
            fullscreen_->cancelAndClearEdgeDwell();
            fullscreen_->startFullscreenDismissSlide(u"dismissReveal");
            return;
        }
    } else {
        if (!shouldAutoHide()) return;
        if (host_.isDockManuallyHidden() || !inUseOrUnderPointer) {
            showedViaDrag_ = false;
            host_.clearDockSelection();
            host_.resetExpansion();
            host_.resetFileTraySelection();
            host_.beginAutoHideSlidePause();
            if (animated) {
                hideSlideStartedAt_ = platform_.clock().uptime();
                state_.setVisible(false);
            } else {
                state_.setVisible(false, AutoHideState::Change::withoutAnimation);
            }
            return;
        }
    }
    // In use or under the pointer: look again shortly, unless the pointer is on the window,
    // whose next exit decides.
    if (!hoverState_) scheduleHide(kHideDelay);
}

void AutoHideController::handleDropTargetedChange(bool targeted) {
    if (targeted) {
        showedViaDrag_ = true;
        if (autoHideApplies() && !host_.isDockManuallyHidden()) showDock();
        const DockSettings& s = host_.dockSettings();
        if (s.externalDropBehavior == DockExternalDropBehavior::fileTray && s.enableFileTray) host_.expandFocusingFileTray();
        return;
    }
    if (shouldAutoHide() && !hoverState_) scheduleHide(kHideDelay);
}

void AutoHideController::handleDockViewDropActiveChange(bool active) {
    if (active) return;
    if (shouldAutoHide() && showedViaDrag_ && !hoverState_) scheduleHide(kHideDelay);
}

void AutoHideController::handleAutoHideAppliesChange(bool applies) {
    if (applies) {
        host_.installDragMonitor();
        if (host_.isDockManuallyHidden()) {
            state_.setVisible(false);
            return;
        }
        if (hoverState_ || isDockInUse()) return;
        if (host_.dockSettings().autoHideMode == DockAutoHideMode::windowOverlap) {
            scheduleHide(kHideDelay);
            return;
        }
        state_.setVisible(false);
        return;
    }
    cancelPendingShow();
    cancelPendingHide();
    if (host_.needsDragMonitor())
        host_.installDragMonitor();
    else
        host_.removeDragMonitor();
    if (host_.isDockManuallyHidden() || host_.isFullscreenOnThisDisplay()) return;
    host_.resumeAutoHideSlidePause();
    state_.setVisible(true);
}

void AutoHideController::handleMissionControlChange(bool active) {
    const DockSettings& s = host_.dockSettings();
    if (!s.enableAutoHide || !s.autoHideRevealInMissionControl || host_.isDockManuallyHidden() || !autoHideApplies()) return;
    if (active) {
        const bool phaseNone = !fullscreen_ || fullscreen_->phase() == FullscreenDockPhase::none;
        if (!host_.isFullscreenOnThisDisplay() && phaseNone) showDock();
        return;
    }
    if (!hoverState_ && !isPointerOverDock()) scheduleHide(kHideDelay);
}

void AutoHideController::handleManualHiddenChange(bool hidden) {
    cancelAndClearPendingShow();
    cancelAndClearPendingHide();
    if (hidden) {
        showedViaDrag_ = false;
        isDragActive_ = false;
        setDropTargeted(false);
        setDockViewDropActive(false);
        if (host_.hasNavigationFocus()) host_.deactivateNavigation();
        host_.resetExpansion();
        host_.resetFileTraySelection();
        host_.clearDockSelection();
        host_.hidePanelWithoutAnimation();
        host_.beginAutoHideSlidePause();
        state_.setVisible(false);
        host_.clearPublishedDockFrames();
    } else {
        host_.resumeAutoHideSlidePause();
        state_.setVisible(true);
        host_.publishDockFrames();
    }
    host_.updateHitRect();
}

void AutoHideController::handleNavigationActiveChange(bool active) {
    debugLog(u"[Nav] onChange isActive",
             QString(QStringLiteral("isActive=") + flag(active) + QStringLiteral(" screen=") + host_.screenIdentifier() +
                     QStringLiteral(" isActiveNavScreen=") + flag(host_.isActiveNavigationScreen()) +
                     QStringLiteral(" isHovering=") + flag(hoverState_) + QStringLiteral(" shouldAutoHide=") +
                     flag(shouldAutoHide()) + QStringLiteral(" isVisible=") + flag(state_.isVisible())));
    if (!active) {
        if (shouldAutoHide() && !hoverState_) scheduleHide(kHideDelay);
        return;
    }
    if (hoverState_) {
        if (host_.hasNavigationFocus()) host_.deactivateNavigation();
        return;
    }
    if (autoHideApplies() && !host_.isDockManuallyHidden() && host_.isActiveNavigationScreen()) showDock();
}

void AutoHideController::handleSlideOffscreenChanged(bool offscreen) {
    beginAutoHideSlideGate(0, true);
    if (!offscreen) {
        isDragActive_ = false;
        setDropTargeted(false);
    }
}

void AutoHideController::handleAutoHideVisibilityChanged() {
    beginAutoHideSlideGate(0, true);
    host_.publishDockFrames();
    host_.updateHitRect();
}

void AutoHideController::beginAutoHideSlideGate(double durationSeconds, bool scaled) {
    slideGate_ = true;
    if (slideSettleWork_) slideSettleWork_->cancel();
    const double d =
        scaled ? scaledAnimationDuration(host_.dockSettings().autoHideAnimationDuration, host_.animationSpeed()).value_or(0)
               : durationSeconds;
    slideSettleWork_ = after(d + kSlideSettleMargin, [](AutoHideController& c) { c.settleAutoHideSlide(); });
}

void AutoHideController::settleAutoHideSlide() {
    slideSettleWork_.reset();
    slideGate_ = false;
    if (const auto registered = host_.registeredDockFrame()) frameStore_.update(*registered);
    host_.publishDockFrames();
    host_.updateHitRect();
    reconcileHoverAfterSlide();
}

void AutoHideController::reconcileHoverAfterSlide() {
    if (shouldAutoHide() && state_.isVisible() && hoverState_ && !isPointerOverDock()) handleHoverChange(false);
}

void AutoHideController::cancelAndClearPendingHide() {
    cancelPendingHide();
    hideDelayWorkItem_.reset();
}

void AutoHideController::teardown() {
    cancelAndClearPendingShow();
    cancelAndClearPendingHide();
    if (slideSettleWork_) slideSettleWork_->cancel();
    slideSettleWork_.reset();
}

platform::WorkItem AutoHideController::after(double delaySeconds, std::function<void(AutoHideController&)> work) {
    std::weak_ptr<bool> alive = alive_;
    return platform_.executor().main().postAfter(seconds(std::max(0.0, delaySeconds)),
                                                 [this, alive, work = std::move(work)] {
                                                     if (alive.lock()) work(*this);
                                                 });
}

void AutoHideController::cancelPendingShow() {
    if (showDelayWorkItem_) showDelayWorkItem_->cancel();
}

void AutoHideController::cancelAndClearPendingShow() {
    cancelPendingShow();
    showDelayWorkItem_.reset();
}

void AutoHideController::cancelPendingHide() {
    if (hideDelayWorkItem_) hideDelayWorkItem_->cancel();
}

bool AutoHideController::isFullscreenRevealed() const {
    return fullscreen_ && fullscreen_->phase() == FullscreenDockPhase::revealed;
}

}  // namespace varomint
