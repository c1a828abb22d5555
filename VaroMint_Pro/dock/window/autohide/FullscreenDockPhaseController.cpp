#include "VaroMint_Pro/dock/window/autohide/FullscreenDockPhaseController.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Executor.h"
#include "Platform/exec/Queue.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideController.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideSlideAnimation.h"
#include "VaroMint_Pro/dock/window/autohide/AutoHideState.h"
#include "VaroMint_Pro/dock/window/autohide/DockAutoHideHost.h"
#include "VaroMint_Pro/dock/window/autohide/DockEdgeSensor.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/ui/Animation.h"

namespace varomint {

namespace {

QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

FullscreenDockPhaseController::FullscreenDockPhaseController(DockAutoHideHost& host, AutoHideState& state,
                                                             AutoHideController& autoHide, platform::Platform& platform)
    : host_(host), state_(state), autoHide_(autoHide), platform_(platform), lastPresence_(host.isFullscreenOnThisDisplay()) {
    autoHide_.attachFullscreenPhase(this);
}

FullscreenDockPhaseController::~FullscreenDockPhaseController() {
    autoHide_.attachFullscreenPhase(nullptr);
    teardown();
}

void FullscreenDockPhaseController::refresh() {
    const bool presence = host_.isFullscreenOnThisDisplay();
    if (presence == lastPresence_) return;
    lastPresence_ = presence;
    if (presence)
        handleFullscreenPresenceGained();
    else
        handleFullscreenPresenceLost();
}

void FullscreenDockPhaseController::setFullscreenPhase(FullscreenDockPhase phase, QStringView event) {
    const FullscreenDockPhase old = phase_;
    phase_ = phase;
    QString tag = QStringLiteral("[FullscreenDock] ");
    tag += logText(old);
    tag += u" \u2192 ";
    tag += logText(phase);
    QString detail = event.toString();
    detail += QStringLiteral(" screen=") + host_.screenIdentifier() + QStringLiteral(" fadeHidden=") + flag(contentHidden_) +
              QStringLiteral(" parked=") + flag(revealSlideHidden_) + QStringLiteral(" pauseHeld=") + flag(pauseHeld_) +
              QStringLiteral(" gen=") + QString::number(generation_);
    debugLog(tag, detail);
}

void FullscreenDockPhaseController::setFullscreenContentHidden(bool hidden) {
    if (!host_.setContentViewHidden(hidden)) return;
    contentHidden_ = hidden;
    host_.publishDockFrames();
    host_.updateHitRect();
}

void FullscreenDockPhaseController::setFullscreenSlidePauseHeld(bool held) {
    if (pauseHeld_ == held) return;
    pauseHeld_ = held;
    if (held)
        host_.beginAutoHideSlidePause();
    else
        host_.resumeAutoHideSlidePause();
}

void FullscreenDockPhaseController::installFullscreenEdgeSensor() {
    if (sensor_) return;
    sensor_ = host_.makeEdgeSensor(edgeStrip());
    if (!sensor_) return;
    std::weak_ptr<bool> alive = alive_;
    sensor_->onEdgeEntered = [this, alive] {
        if (alive.lock()) handleEdgeEntered();
    };
    sensor_->onEdgeExited = [this, alive] {
        if (alive.lock()) handleEdgeExited();
    };
    sensor_->orderFront();
}

void FullscreenDockPhaseController::removeFullscreenEdgeSensor() {
    if (sensor_) {
        sensor_->onEdgeEntered = nullptr;
        sensor_->onEdgeExited = nullptr;
        sensor_->close();
        sensor_.reset();
    }
    cancelAndClearEdgeDwell();
}

void FullscreenDockPhaseController::handleEdgeEntered() {
    if (host_.isDockManuallyHidden() || !host_.isFullscreenOnThisDisplay() || phase_ == FullscreenDockPhase::revealed ||
        dwellWork_)
        return;
    std::weak_ptr<bool> alive = alive_;
    dwellWork_ = platform_.executor().main().postAfter(seconds(std::max(0.0, host_.dockSettings().autoHideShowDelay)),
                                                       [this, alive] {
                                                           if (alive.lock()) fireEdgeDwell();
                                                       });
}

void FullscreenDockPhaseController::handleEdgeExited() { cancelAndClearEdgeDwell(); }

void FullscreenDockPhaseController::fireEdgeDwell() {
    dwellWork_.reset();
    if (isPointerInEdgeStrip()) beginReveal();
}

bool FullscreenDockPhaseController::isPointerInEdgeStrip() const { return edgeStrip().contains(host_.pointerLocation()); }

QRectF FullscreenDockPhaseController::edgeStrip() const {
    const DockPosition position = host_.dockSettings().dockPositionForDisplay(host_.displayKey());
    return edgeRect(position, host_.screenFrame(), kEdgeSensorHalfThickness);
}

void FullscreenDockPhaseController::beginReveal() {
    if (!host_.isFullscreenOnThisDisplay() || host_.isDockManuallyHidden()) return;
    if (phase_ != FullscreenDockPhase::hidden && phase_ != FullscreenDockPhase::dismissing) return;
    autoHide_.cancelAndClearPendingHide();
    setFullscreenPhase(FullscreenDockPhase::revealed, u"beginReveal");
    setFullscreenContentHidden(false);
    setFullscreenSlidePauseHeld(false);
    const double duration = host_.dockSettings().autoHideAnimationDuration;
    autoHide_.beginAutoHideSlideGate(duration, false);
    const int g = ++generation_;
    setRevealSlideHidden(false, true);
    afterSlide(g, &FullscreenDockPhaseController::finishRevealSlide);
    host_.scheduleRevealSeed(duration);
    host_.hapticIfFull();
}

void FullscreenDockPhaseController::finishRevealSlide(int generation) {
    if (generation == generation_ && phase_ == FullscreenDockPhase::revealed) setFullscreenSlidePauseHeld(false);
}

void FullscreenDockPhaseController::startFullscreenDismissSlide(QStringView event) {
    autoHide_.cancelAndClearPendingHide();
    setFullscreenPhase(FullscreenDockPhase::dismissing, event);
    setFullscreenSlidePauseHeld(true);
    autoHide_.beginAutoHideSlideGate(host_.dockSettings().autoHideAnimationDuration, false);
    const int g = ++generation_;
    setRevealSlideHidden(true, true);
    afterSlide(g, &FullscreenDockPhaseController::dismissSlideSettled);
}

void FullscreenDockPhaseController::dismissSlideSettled(int generation) {
    if (generation != generation_ || phase_ != FullscreenDockPhase::dismissing) return;
    setFullscreenContentHidden(true);
    if (host_.isFullscreenOnThisDisplay()) {
        setFullscreenPhase(FullscreenDockPhase::hidden, u"dismissSlideSettled");
        return;
    }
    setFullscreenPhase(FullscreenDockPhase::none, u"dismissSlideSettled");
    if (revealSlideHidden_) setRevealSlideHidden(false, false);
    setFullscreenSlidePauseHeld(false);
    std::weak_ptr<bool> alive = alive_;
    platform_.executor().main().post([this, alive] {
        if (alive.lock()) finishPresenceLost();
    });
}

void FullscreenDockPhaseController::finishPresenceLost() {
    if (phase_ != FullscreenDockPhase::none || host_.isFullscreenOnThisDisplay()) return;
    if (host_.dockSettings().enableAutoHide && !host_.isDockManuallyHidden() && !autoHide_.isPointerOverDock())
        autoHide_.hideDock(false);
    setFullscreenContentHidden(false);
}

void FullscreenDockPhaseController::handleFullscreenPresenceGained() {
    installFullscreenEdgeSensor();
    if (host_.dockSettings().enableAutoHide && !host_.isDockManuallyHidden()) {
        if (!pauseHeld_) host_.resumeAutoHideSlidePause();
        state_.setVisible(true);
    }
    if (phase_ == FullscreenDockPhase::none) startFullscreenDismissSlide(u"presenceGainedSlide");
}

bool FullscreenDockPhaseController::rehide() const {
    return host_.dockSettings().enableAutoHide && !host_.isDockManuallyHidden() && !autoHide_.isPointerOverDock() &&
           !autoHide_.missionControlRevealActive();
}

void FullscreenDockPhaseController::handleFullscreenPresenceLost() {
    removeFullscreenEdgeSensor();
    const bool rehides = rehide();
    bool restore = false;
    switch (phase_) {
    case FullscreenDockPhase::none: break;
    case FullscreenDockPhase::hidden:
        setFullscreenPhase(FullscreenDockPhase::none, u"presenceLost");
        if (rehides) {
            if (revealSlideHidden_) setRevealSlideHidden(false, false);
            setFullscreenSlidePauseHeld(false);
        } else {
            restore = true;
        }
        break;
    case FullscreenDockPhase::revealed:
        setFullscreenPhase(FullscreenDockPhase::none, u"presenceLost");
        setFullscreenSlidePauseHeld(false);
        break;
    case FullscreenDockPhase::dismissing:
        if (rehides) break;
        setFullscreenPhase(FullscreenDockPhase::none, u"presenceLostRetarget");
        restore = true;
        break;
    }
    if (phase_ != FullscreenDockPhase::none) return;
    if (rehides) autoHide_.hideDock(false);
    setFullscreenContentHidden(false);
    if (restore) restoreParkedDock();
}

void FullscreenDockPhaseController::restoreParkedDock() {
    if (!revealSlideHidden_) return;
    setFullscreenContentHidden(false);
    setFullscreenSlidePauseHeld(false);
    autoHide_.beginAutoHideSlideGate(host_.dockSettings().autoHideAnimationDuration, false);
    ++generation_;
    setRevealSlideHidden(false, true);
}

void FullscreenDockPhaseController::setRevealSlideHidden(bool hidden, bool animated) {
    revealSlideHidden_ = hidden;
    std::optional<AutoHideSlideAnimation> animation;
    if (animated) animation = AutoHideSlideAnimation::make(host_.dockSettings().autoHideAnimationDuration, host_.animationSpeed());
    host_.setRevealSlideHidden(hidden, animation);
}

void FullscreenDockPhaseController::handleWindowRebind() {
    setFullscreenContentHidden(contentHidden_);
    if (!host_.isFullscreenOnThisDisplay()) return;
    installFullscreenEdgeSensor();
    setFullscreenPhase(FullscreenDockPhase::hidden, u"windowRebind");
    if (!revealSlideHidden_) setRevealSlideHidden(true, false);
    setFullscreenSlidePauseHeld(true);
    setFullscreenContentHidden(true);
}

void FullscreenDockPhaseController::cancelAndClearEdgeDwell() {
    if (dwellWork_) dwellWork_->cancel();
    dwellWork_.reset();
}

void FullscreenDockPhaseController::teardown() {
    removeFullscreenEdgeSensor();
    setFullscreenSlidePauseHeld(false);
}

void FullscreenDockPhaseController::afterSlide(int generation, void (FullscreenDockPhaseController::*completion)(int)) {
    const auto animation =
        AutoHideSlideAnimation::make(host_.dockSettings().autoHideAnimationDuration, host_.animationSpeed());
    const platform::Duration delay = animation ? animation->logicalDuration() : platform::Duration::zero();
    std::weak_ptr<bool> alive = alive_;
    platform_.executor().main().postAfter(delay, [this, alive, generation, completion] {
        if (alive.lock()) (this->*completion)(generation);
    });
}

}  // namespace varomint
