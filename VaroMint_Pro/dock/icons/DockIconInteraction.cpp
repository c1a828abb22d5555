#include "VaroMint_Pro/dock/icons/DockIconInteraction.h"

#include "VaroMint_Pro/dock/icons/DockHoverSessionGate.h"
#include "VaroMint_Pro/dock/icons/DockHoverWorks.h"
#include "VaroMint_Pro/dock/icons/TilePanelIds.h"
#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverState.h"
#include "VaroMint_Pro/dock/hover/DockIconHoverSuppression.h"
#include "VaroMint_Pro/settings/AnimationSpeed.h"
#include "VaroMint_Pro/ui/AnimatedValue.h"
#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/exec/WorkItem.h"

#include <utility>

namespace varomint {

namespace {

constexpr double kBounceCooldownExtra = 0.26;
constexpr double kWiggleSuppressionAfterBounce = 0.7;
constexpr double kQuitPulseScale = 0.9;
constexpr double kQuitPulseIn = 0.14;
constexpr SpringCurve kQuitPulseSpring{0.4, 0.75};

// A fixed wait of an effect at the current animation speed; none while animations are off.
double scaledWait(double seconds) { return scaledAnimationDuration(seconds, currentAnimationSpeed()).value_or(0.0); }

void call(const std::function<void()>& action) {
    // A copy: the action may hand the tile new fields.
    if (const auto copy = action) copy();
}

void cancel(platform::WorkItem& item) {
    item.cancel();
    item = {};
}

}  // namespace

struct DockIconInteraction::State : std::enable_shared_from_this<State> {
    DockIconInputs inputs;
    DockIconEnvironment env;
    std::function<void()> changed;

    DockIconHoverState hoverState;
    bool isPressed = false;
    bool didLongPress = false;
    platform::WorkItem hoverWorkItem;
    DockHoverWorks hoverWorks;
    DockHoverSessionGate hoverSession;
    bool hoverActivated = false;
    bool isScrollVisible = true;
    int wiggleSession = 0;
    double wiggleCooldownUntil = 0;
    bool isLaunchBouncing = false;
    bool suppressWiggle = true;
    AnimatedValue quitPulseScale{1.0, [this](double) { notify(); }};
    platform::WorkItem quitPulseTask;
    platform::WorkItem wiggleRelease;
    bool appeared = false;

    State(DockIconInputs in, DockIconEnvironment e) : inputs(std::move(in)), env(std::move(e)) {}

    // Silent: a tile that is gone reports nothing, it only leaves nothing behind.
    ~State() {
        cancelDeferredResume(inputs.id);
        if (inputs.magnificationCoordinator) inputs.magnificationCoordinator->flushVisualHoverClear(inputs.id);
        hoverWorkItem.cancel();
        quitPulseTask.cancel();
        wiggleRelease.cancel();
    }

    std::weak_ptr<State> weak() { return weak_from_this(); }
    void notify() { call(changed); }
    static double now() { return DockIconHoverSuppression::now(); }

    bool isPointerInside() const {
        const auto frame = env.screenFrame ? env.screenFrame(inputs.id) : std::nullopt;
        if (!frame) return true;
        const double m = kPointerSlack;
        return frame->adjusted(-m, -m, m, m).contains(env.pointer.mouseLocation());
    }

    // Without a suppression no hover is ever deferred.
    void cancelDeferredResume(const QString& id) const {
        if (env.suppression) env.suppression->cancelDeferredResume(kSuppressionScope, id);
    }

    void handleHover(bool hovering) {
        if (env.suppression && env.suppression->isSuppressed()) {
            if (hovering) {
                env.suppression->deferResume(kSuppressionScope, inputs.id, [w = weak()] {
                    if (const auto s = w.lock()) s->replayHoverEntry();
                });
            } else {
                cancelDeferredResume(inputs.id);
                if (hoverState.isHovered()) clearHover();
            }
            return;
        }
        if (!hovering) cancelDeferredResume(inputs.id);
        transitionHover(hovering);
    }

    void transitionHover(bool hovering) {
        double sweepDelay = 0;
        if (hovering && !hoverSession.isActive()) {
            MagnificationCoordinator* coordinator =
                inputs.hoverIntentCoordinator ? inputs.hoverIntentCoordinator.data() : inputs.magnificationCoordinator.data();
            // Registered on every such entry, so the coordinator counts them all.
            if (coordinator && coordinator->registerHoverEntry()) sweepDelay = kSweepEnterDelay;
        }
        applyHoverDecision(hoverSession.transition(hovering, std::max(inputs.hoverCommitDelay, sweepDelay), kExitDelay));
    }

    void applyHoverDecision(DockHoverSessionGate::Transition decision) {
        hoverWorks.apply(decision, {.entryFired = [w = weak()](quint64 generation) {
                                        if (const auto s = w.lock()) s->hoverEntryFired(generation);
                                    },
                                    .exitFired = [w = weak()](quint64 generation) {
                                        if (const auto s = w.lock()) s->hoverExitFired(generation);
                                    },
                                    .activateNow = [this] { commitHover(); }});
    }

    void hoverEntryFired(quint64 generation) {
        if (!hoverSession.commitEntry(generation)) return;
        if (isPointerInside())
            commitHover();
        else
            hoverSession.reset();
    }

    void commitHover() {
        hoverState.setHovered(true);
        registerVisualHoverClear();
        call(inputs.onHoverActivated);
        if (inputs.enableHoverHaptic) call(env.hoverHaptic);
        scheduleHoverActivation();
    }

    void hoverExitFired(quint64 generation) {
        if (!hoverSession.commitExit(generation)) return;
        hoverState.setHovered(false);
        if (inputs.magnificationCoordinator) inputs.magnificationCoordinator->flushVisualHoverClear(inputs.id);
        call(inputs.onHoverDeactivated);
        resetHoverActivation();
    }

    void registerVisualHoverClear() {
        if (!inputs.magnificationCoordinator) return;
        inputs.magnificationCoordinator->setVisualHoverClear(inputs.id, [w = weak()] {
            if (const auto s = w.lock()) s->visualHoverClearAction();
        });
    }

    void visualHoverClearAction() {
        hoverWorks.cancel();
        hoverSession.reset();
        cancelDeferredResume(inputs.id);
        cancel(hoverWorkItem);
        hoverActivated = false;
        didLongPress = false;
        if (hoverState.isHovered()) {
            hoverState.setHovered(false);
            call(inputs.onHoverDeactivated);
        }
    }

    void clearHover() {
        if (hoverState.isHovered()) {
            hoverState.setHovered(false);
            call(inputs.onHoverDeactivated);
        }
        if (inputs.magnificationCoordinator) inputs.magnificationCoordinator->flushVisualHoverClear(inputs.id);
        hoverSession.reset();
        cancelHoverWork();
        resetHoverActivation();
    }

    void replayHoverEntry() {
        if (!isPointerInside() || hoverState.isHovered()) return;
        // The replayed hover starts an active session, voiding every earlier step, so that the
        // pointer leaving ends it like any other hover rather than leaving the tile hovered.
        cancelHoverWork();
        hoverSession.reset();
        hoverSession.enter(0);
        hoverState.setHovered(true);
        registerVisualHoverClear();
        call(inputs.onHoverActivated);
    }

    void scheduleHoverActivation() {
        if (!inputs.hoverToActivate || !inputs.onLongPress || hoverActivated) return;
        hoverWorkItem.cancel();
        const bool panelShows = displayedPanelID().has_value();
        const double delay = inputs.instantHoverWhenPanelOpen && panelShows ? 0 : inputs.hoverActivateDelay;
        hoverWorkItem = scheduleOnMainAfter(delay, [w = weak()] {
            if (const auto s = w.lock()) s->performHoverActivation();
        });
    }

    void performHoverActivation() {
        const auto shown = displayedPanelID();
        const bool acts = hoverState.isHovered() && !hoverActivated && isPointerInside() &&
                          env.pointer.pressedMouseButtons() == 0 && !(shown && TilePanelIds::showsTile(*shown, inputs.id));
        hoverWorkItem = {};
        if (!acts) return;
        hoverActivated = true;
        call(env.activationHaptic);
        call(inputs.onLongPress);
    }

    std::optional<QString> displayedPanelID() const {
        return env.displayedPanelID ? env.displayedPanelID() : std::nullopt;
    }

    void resetHoverActivation() {
        cancel(hoverWorkItem);
        hoverActivated = false;
        didLongPress = false;
    }

    void cancelHoverWork() {
        hoverWorks.cancel();
    }

    void handleScrollVisibility(bool visible) {
        const bool was = isScrollVisible;
        isScrollVisible = visible;
        if (!visible && hoverState.isHovered()) {
            hoverState.setHovered(false);
            call(inputs.onHoverDeactivated);
            cancel(hoverWorkItem);
            hoverActivated = false;
        }
        if (was != visible) notify();
    }

    void startLaunchBounce() { isLaunchBouncing = true; }

    void stopLaunchBounce() {
        const bool wasBouncing = std::exchange(isLaunchBouncing, false);
        suppressWiggle = true;
        releaseWiggleAfter(scaledWait(kWiggleSuppressionAfterBounce));
        if (wasBouncing) wiggleCooldownUntil = now() + scaledWait(kBounceCooldownExtra) + kWiggleCooldown;
    }

    void releaseWiggleAfter(double delay) {
        wiggleRelease.cancel();
        wiggleRelease = scheduleOnMainAfter(delay, [w = weak()] {
            if (const auto s = w.lock()) s->suppressWiggle = false;
        });
    }

    void triggerWiggle() {
        if (skipsAnimation(currentAnimationSpeed())) return;
        const double t = now();
        if (t < wiggleCooldownUntil) return;
        wiggleCooldownUntil = t + kWiggleCooldown;
        ++wiggleSession;
        notify();
    }

    void playQuitPulse() {
        if (skipsAnimation(currentAnimationSpeed())) return;
        quitPulseTask.cancel();
        quitPulseScale.animate(kQuitPulseScale, seconds(kQuitPulseIn), TimingCurve::easeIn());
        quitPulseTask = scheduleOnMainAfter(scaledWait(kQuitPulseIn), [w = weak()] {
            const auto s = w.lock();
            if (!s) return;
            s->quitPulseTask = {};
            s->quitPulseScale.spring(1.0, kQuitPulseSpring);
        });
    }

    void cleanUp() {
        if (hoverState.isHovered()) {
            hoverState.setHovered(false);
            call(inputs.onHoverDeactivated);
        }
        if (inputs.magnificationCoordinator) inputs.magnificationCoordinator->flushVisualHoverClear(inputs.id);
        cancelDeferredResume(inputs.id);
        isPressed = false;  // the press tracker's timer goes with the tracker
        hoverSession.reset();
        cancelHoverWork();
        resetHoverActivation();
        isLaunchBouncing = false;
        cancel(quitPulseTask);
        quitPulseScale.set(1.0);
        wiggleCooldownUntil = 0;
    }

    // The lifecycle rules: what a change of state or window count starts.
    void applyLifecycle(const DockIconInputs& old) {
        if (!appeared) return;
        const bool bounce = inputs.enableBounceAnimation;
        if (old.state != inputs.state && bounce) {
            const bool wasRunning = old.state == DockIconState::running || old.state == DockIconState::focused;
            if (inputs.state == DockIconState::launching)
                startLaunchBounce();
            else if (old.state == DockIconState::launching)
                stopLaunchBounce();
            else if (wasRunning && inputs.state == DockIconState::idle)
                playQuitPulse();
        }
        if (old.windowCount != inputs.windowCount && bounce && inputs.windowCount > old.windowCount &&
            inputs.state != DockIconState::launching && !suppressWiggle)
            triggerWiggle();
    }
};

DockIconInteraction::DockIconInteraction(DockIconInputs inputs, DockIconEnvironment environment)
    : state_(std::make_shared<State>(std::move(inputs), std::move(environment))) {}

DockIconInteraction::~DockIconInteraction() = default;

void DockIconInteraction::setInputs(DockIconInputs inputs) {
    const DockIconInputs old = std::exchange(state_->inputs, std::move(inputs));
    if (old.id != state_->inputs.id) state_->cancelDeferredResume(old.id);
    // The clear is kept under the old id by the old coordinator.
    if (old.magnificationCoordinator &&
        (old.id != state_->inputs.id || old.magnificationCoordinator != state_->inputs.magnificationCoordinator))
        old.magnificationCoordinator->flushVisualHoverClear(old.id);
    state_->applyLifecycle(old);
}

const DockIconInputs& DockIconInteraction::inputs() const { return state_->inputs; }
void DockIconInteraction::setOnChanged(std::function<void()> changed) { state_->changed = std::move(changed); }

void DockIconInteraction::handleTap() {
    cancel(state_->hoverWorkItem);
    state_->hoverActivated = true;
    call(state_->inputs.onTap);
}

void DockIconInteraction::handleMiddleClick() { call(state_->inputs.onMiddleClick); }
void DockIconInteraction::handleHover(bool hovering) { state_->handleHover(hovering); }
void DockIconInteraction::handleScrollVisibility(bool visible) { state_->handleScrollVisibility(visible); }

void DockIconInteraction::setPressed(bool pressed) {
    if (std::exchange(state_->isPressed, pressed) != pressed) state_->notify();
}

void DockIconInteraction::appear() {
    auto& s = *state_;
    if (s.appeared) return;
    s.appeared = true;
    if (s.inputs.enableBounceAnimation && s.inputs.state == DockIconState::launching) s.startLaunchBounce();
    s.releaseWiggleAfter(kWiggleSuppressionAfterAppearance);
}

void DockIconInteraction::disappear() {
    if (!std::exchange(state_->appeared, false)) return;
    state_->cleanUp();
}

void DockIconInteraction::startLaunchBounce() { state_->startLaunchBounce(); }
void DockIconInteraction::stopLaunchBounce() { state_->stopLaunchBounce(); }
void DockIconInteraction::triggerWiggle() { state_->triggerWiggle(); }
void DockIconInteraction::playQuitPulse() { state_->playQuitPulse(); }
void DockIconInteraction::cleanUp() { state_->cleanUp(); }

DockIconHoverState& DockIconInteraction::hoverState() const { return state_->hoverState; }
const DockHoverSessionGate& DockIconInteraction::hoverSession() const { return state_->hoverSession; }
bool DockIconInteraction::isPressed() const { return state_->isPressed; }
bool DockIconInteraction::hoverActivated() const { return state_->hoverActivated; }
bool DockIconInteraction::isHoverActivationPending() const { return state_->hoverWorkItem.isValid(); }
bool DockIconInteraction::isScrollVisible() const { return state_->isScrollVisible; }
int DockIconInteraction::wiggleSession() const { return state_->wiggleSession; }
double DockIconInteraction::wiggleCooldownUntil() const { return state_->wiggleCooldownUntil; }
bool DockIconInteraction::isLaunchBouncing() const { return state_->isLaunchBouncing; }
bool DockIconInteraction::suppressWiggle() const { return state_->suppressWiggle; }
double DockIconInteraction::quitPulseScale() const { return state_->quitPulseScale.value(); }
bool DockIconInteraction::isQuitPulsing() const { return state_->quitPulseTask.isValid(); }
bool DockIconInteraction::isPointerInside() const { return state_->isPointerInside(); }

}  // namespace varomint
