#include "VaroMint_Pro/dock/motion/expansion/DockExpansionController.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"
#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/ui/HapticFeedback.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/DockContentKeys.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace varomint {

DockExpansionController::DockExpansionController(QObject* parent, Haptic haptic, TierEnabled tierEnabled)
    : PanelExpansionController(parent),
      haptic_(haptic ? std::move(haptic) : Haptic(hapticAtOrAbove)),
      tierEnabled_(tierEnabled ? std::move(tierEnabled)
                               : TierEnabled([] { return Defaults::standard().get(SettingsKeys::enableFileTray()); })) {}

DockExpansionController::~DockExpansionController() {
    for (const platform::WorkItem& grace : std::as_const(graces_)) grace.cancel();
    mouseScrollReset_.cancel();
    transition_.cancel();
}

void DockExpansionController::clearGesture() {
    internalProgress_ = 0;
    if (gestureProgress_ != 0) {
        gestureProgress_ = 0;
        emit gestureProgressChanged(0);
    }
    gestureDirection_ = GestureDirection::none;
}

void DockExpansionController::expand(bool focusFileTray) {
    if (state_ == DockExpansionState::superExpanded || !tierMayOpen()) return;
    if (focusFileTray) focusFileTrayOnOpen_ = true;
    lastActivationTime_ = std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
    setGestureActive(false);
    setState(DockExpansionState::superExpanded);
    clearGesture();
    haptic_(HapticIntensity::light);
    debugLog(u"[Expansion] expand", u"manual");
    beginTransition();
}

void DockExpansionController::collapse() {
    if (state_ == DockExpansionState::expanded) return;
    setGestureActive(false);
    setState(DockExpansionState::expanded);
    clearGesture();
    haptic_(HapticIntensity::full);
    debugLog(u"[Expansion] collapse", u"manual");
    beginTransition();
}

void DockExpansionController::reset() {
    setGestureActive(false);
    setState(DockExpansionState::expanded);
    clearGesture();
}

void DockExpansionController::beginTransition() {
    transition_.cancel();
    setTransitioning(true);
    QPointer<DockExpansionController> self(this);
    transition_ = scheduleOnMainAfter(kTransition, [self] {
        if (self) self->setTransitioning(false);
    });
}

void DockExpansionController::handleScrollInput(ScrollInput::Device device, ScrollInput::Phases phase,
                                                bool scrollToOpen, double delta) {
    const bool allowed = scrollToOpen && tierMayOpen();
    if (device == ScrollInput::Device::wheel) {
        handleMouseScroll(allowed, delta);
        return;
    }
    if (phase == ScrollInput::Phases(ScrollInput::Phase::began)) {
        setGestureActive(true);
        clearGesture();
        hasTriggeredHaptic_ = false;
        return;
    }
    if (phase.testAnyFlags(ScrollInput::Phase::ended | ScrollInput::Phase::cancelled)) {
        if (!isGestureActive_) return;
        setGestureActive(false);
        finishGesture(allowed);
        return;
    }
    if (phase != ScrollInput::Phases(ScrollInput::Phase::changed) || !isGestureActive_) return;
    // The first real movement fixes the direction for the whole gesture.
    if (gestureDirection_ == GestureDirection::none && std::abs(delta) > 1)
        gestureDirection_ = delta > 0 ? GestureDirection::expanding : GestureDirection::collapsing;
    const bool applies = state_ == DockExpansionState::superExpanded
                             ? gestureDirection_ == GestureDirection::collapsing
                             : gestureDirection_ == GestureDirection::expanding && allowed;
    if (!applies) return;
    // Progress only grows: moving back does not undo it.
    if ((gestureDirection_ == GestureDirection::expanding && delta > 0) ||
        (gestureDirection_ == GestureDirection::collapsing && delta < 0)) {
        internalProgress_ = std::min(internalProgress_ + std::abs(delta) / kActivationThreshold, kMaxProgress);
        if (std::abs(internalProgress_ - gestureProgress_) >= kProgressPublishThreshold) {
            gestureProgress_ = internalProgress_;
            emit gestureProgressChanged(gestureProgress_);
        }
    }
    if (!hasTriggeredHaptic_ && internalProgress_ >= kTriggerThreshold) {
        haptic_(HapticIntensity::moderate);
        hasTriggeredHaptic_ = true;
    }
}

DockExpansionState DockExpansionController::resolvedGestureTarget(bool allowed) const {
    if (state_ == DockExpansionState::superExpanded && gestureDirection_ == GestureDirection::collapsing)
        return DockExpansionState::expanded;
    if (state_ == DockExpansionState::expanded && allowed && gestureDirection_ == GestureDirection::expanding)
        return DockExpansionState::superExpanded;
    return state_;
}

void DockExpansionController::finishGesture(bool allowed) {
    if (internalProgress_ >= kTriggerThreshold) {
        setState(resolvedGestureTarget(allowed));
        clearGesture();
        haptic_(HapticIntensity::light);
        debugLog(u"[Expansion] stateChanged",
                 QStringLiteral("gesture completed: %1")
                     .arg(state_ == DockExpansionState::superExpanded ? u"superExpanded" : u"expanded"));
        beginTransition();
        return;
    }
    debugLog(u"[Expansion] gestureCancelled",
             QStringLiteral("progress=%1 threshold not reached").arg(internalProgress_, 0, 'f', 2));
    clearGesture();
}

void DockExpansionController::handleMouseScroll(bool allowed, double delta) {
    if (!allowed && state_ == DockExpansionState::expanded && !(delta <= 0)) {
        mouseScrollAccumulator_ = 0;
        mouseScrollReset_.cancel();
        setGestureActive(false);
        return;
    }
    mouseScrollAccumulator_ += delta;
    if ((state_ == DockExpansionState::expanded && mouseScrollAccumulator_ > 0) ||
        (state_ == DockExpansionState::superExpanded && mouseScrollAccumulator_ < 0))
        setGestureActive(true);
    // A pause between wheel turns ends the run.
    mouseScrollReset_.cancel();
    QPointer<DockExpansionController> self(this);
    mouseScrollReset_ = scheduleOnMainAfter(kMouseScrollReset, [self] {
        if (self) self->resetMouseScroll();
    });
    if (mouseScrollAccumulator_ >= kMouseScrollThreshold && state_ == DockExpansionState::expanded) {
        mouseScrollAccumulator_ = 0;
        mouseScrollReset_.cancel();
        expand(false);
    } else if (mouseScrollAccumulator_ <= -kMouseScrollThreshold && state_ == DockExpansionState::superExpanded) {
        mouseScrollAccumulator_ = 0;
        mouseScrollReset_.cancel();
        collapse();
    }
}

void DockExpansionController::resetMouseScroll() {
    mouseScrollAccumulator_ = 0;
    setGestureActive(false);
}

void DockExpansionController::setState(DockExpansionState state) {
    if (state_ == state) return;
    state_ = state;
    emit stateChanged(state);
}

void DockExpansionController::setTransitioning(bool transitioning) {
    if (isTransitioning_ == transitioning) return;
    isTransitioning_ = transitioning;
    emit isTransitioningChanged(transitioning);
}

void DockExpansionController::setGestureActive(bool active) {
    if (isGestureActive_ == active) return;
    isGestureActive_ = active;
    emit isGestureActiveChanged(active);
}

void DockExpansionController::changePopovers(const auto& edit) {
    const bool before = hasOpenPopovers();
    edit();
    if (hasOpenPopovers() != before) emit hasOpenPopoversChanged(hasOpenPopovers());
}

QUuid DockExpansionController::beginPopover() {
    const QUuid token = QUuid::createUuid();
    changePopovers([&] { popovers_.insert(token); });
    return token;
}

void DockExpansionController::endPopover(const QUuid& token) {
    changePopovers([&] { popovers_.remove(token); });
}

void DockExpansionController::holdPopoverGrace(double seconds) {
    const QUuid token = QUuid::createUuid();
    QPointer<DockExpansionController> self(this);
    platform::WorkItem item = scheduleOnMainAfter(seconds, [self, token] {
        if (self) self->changePopovers([&] { self->graces_.remove(token); });
    });
    changePopovers([&] { graces_.insert(token, item); });
}

}  // namespace varomint
