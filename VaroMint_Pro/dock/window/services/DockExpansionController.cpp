#include "VaroMint_Pro/dock/window/services/DockExpansionController.h"

#include "VaroMint_Pro/dock/model/ScheduleOnMainAfter.h"

#include "Platform/core/Platform.h"
#include "Platform/exec/Clock.h"

#include <QPointer>

namespace varomint {

DockExpansionController::DockExpansionController(QObject* parent) : PanelExpansionController(parent) {}

DockExpansionController::~DockExpansionController() {
    for (const platform::WorkItem& grace : std::as_const(graces_)) grace.cancel();
}

void DockExpansionController::expand(bool focusFileTray) {
    if (!expansionAllowed_) return;
    if (focusFileTray) focusFileTrayOnOpen_ = true;
    lastActivationTime_ = std::chrono::duration<double>(platform::Platform::current().clock().uptime()).count();
    setState(DockExpansionState::superExpanded);
}

void DockExpansionController::reset() {
    setGestureActive(false);
    setState(DockExpansionState::expanded);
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
