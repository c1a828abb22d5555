#pragma once

#include "Platform/exec/WorkItem.h"

#include <functional>
#include <memory>

namespace varomint {

// Holds one pending delayed hover step on the main queue. Scheduling replaces the pending step;
// the holder cancels it when it goes away, so a tile leaves no hover step behind.
class DockHoverScheduledWork {
public:
    DockHoverScheduledWork() = default;
    ~DockHoverScheduledWork();
    DockHoverScheduledWork(const DockHoverScheduledWork&) = delete;
    DockHoverScheduledWork& operator=(const DockHoverScheduledWork&) = delete;

    // Runs `action` on the main queue `delay` seconds from now (0 still means a later turn),
    // replacing any pending one. The action may schedule again on this holder.
    void schedule(double delay, std::function<void()> action);
    void cancel();
    bool isPending() const { return slot_->item.isValid(); }

private:
    struct Slot {
        platform::WorkItem item;
    };
    std::shared_ptr<Slot> slot_ = std::make_shared<Slot>();
};

}  // namespace varomint
