#pragma once

#include "VaroMint_Pro/dock/motion/expansion/DockExpansionState.h"
#include "VaroMint_Pro/settingsvalues/DockAutoHideMode.h"

#include "Platform/exec/WorkItem.h"

#include <functional>
#include <optional>

namespace platform {
class Queue;
}

namespace varomint {

class MagnificationCoordinator;

// Whether a drag is over a dock, kept in step with the dock window: active at once while the
// dock or one of its drop zones is targeted, inactive 0.2 s after both let go, and a dock that a
// drag had found at rest collapses back 0.5 s later. A drag that comes back within those
// delays keeps the dock active throughout. Pauses magnification while a drag is over the dock.
// [main]
class DockDropActivity {
public:
    static constexpr double kEndDelaySeconds = 0.2;
    static constexpr double kCollapseDelaySeconds = 0.5;

    struct Hooks {
        std::function<void(bool)> setDockDropActive;
        std::function<DockExpansionState()> expansionState;
        std::function<void()> collapse;
        std::function<bool()> autoHideHidesDock;  // auto-hide on in mode "always"
        std::function<void(bool)> fileDrag;       // the magnification's file-drag pause: begin, end
    };

    DockDropActivity(platform::Queue& main, Hooks hooks);
    ~DockDropActivity();
    DockDropActivity(const DockDropActivity&) = delete;
    DockDropActivity& operator=(const DockDropActivity&) = delete;

    // A drag entered or left the dock as a whole.
    void setDropTargeted(bool targeted);
    // A drag entered or left one of the dock's own drop zones.
    void setAnyChildZoneTargeted(bool targeted);

    bool isDropTargeted() const { return dropTargeted_; }
    bool isAnyChildZoneTargeted() const { return childTargeted_; }
    const std::optional<DockExpansionState>& stateBeforeDrag() const { return stateBeforeDrag_; }

private:
    void sync();
    void ended();

    platform::Queue& main_;
    Hooks hooks_;
    bool dropTargeted_ = false;
    bool childTargeted_ = false;
    std::optional<DockExpansionState> stateBeforeDrag_;
    platform::WorkItem end_;
    platform::WorkItem collapse_;
};

}  // namespace varomint
