#include "VaroMint_Pro/dock/icons/DockHoverScheduledWork.h"

#include "VaroMint_Pro/dockmodel/ScheduleOnMainAfter.h"

namespace varomint {

DockHoverScheduledWork::~DockHoverScheduledWork() { cancel(); }

void DockHoverScheduledWork::schedule(double delay, std::function<void()> action) {
    cancel();
    std::weak_ptr<Slot> slot = slot_;
    slot_->item = scheduleOnMainAfter(delay, [slot, action = std::move(action)] {
        // Forget the item first, so that the action may store a new one.
        if (const auto held = slot.lock()) held->item = {};
        action();
    });
}

void DockHoverScheduledWork::cancel() {
    slot_->item.cancel();
    slot_->item = {};
}

}  // namespace varomint
