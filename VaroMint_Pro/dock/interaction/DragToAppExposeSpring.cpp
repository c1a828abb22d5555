#include "VaroMint_Pro/dock/interaction/DragToAppExposeSpring.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"

namespace varomint {

DragToAppExposeSpring::DragToAppExposeSpring(std::function<DockExternalDropBehavior()> behavior,
                                             std::function<void(const DockAppState&)> showExpose)
    : behavior_(std::move(behavior)), showExpose_(std::move(showExpose)) {}

DragToAppExposeSpring::~DragToAppExposeSpring() { state_->pendingWork.cancel(); }

void DragToAppExposeSpring::cancelPending() {
    state_->pendingWork.cancel();
    state_->pendingWork = {};
    state_->pendingTargetId.reset();
}

void DragToAppExposeSpring::reset() {
    cancelPending();
    state_->firedTargetId.reset();
}

void DragToAppExposeSpring::update(const std::optional<DockAppState>& target) {
    if (!behavior_ || behavior_() != DockExternalDropBehavior::dragToAppExpose) return;
    if (!target || !target->runningApp) {
        cancelPending();
        return;
    }
    if (state_->pendingTargetId == target->id || state_->firedTargetId == target->id) return;
    cancelPending();
    state_->pendingTargetId = target->id;
    state_->pendingWork = scheduleOnMainAfter(
        kDelay, [weak = std::weak_ptr<State>(state_), show = showExpose_, app = *target] {
            const std::shared_ptr<State> state = weak.lock();
            if (!state || state->pendingTargetId != app.id) return;
            state->pendingTargetId.reset();
            state->pendingWork = {};
            state->firedTargetId = app.id;
            if (show) show(app);
        });
}

}  // namespace varomint
