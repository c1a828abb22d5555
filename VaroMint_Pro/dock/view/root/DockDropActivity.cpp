#include "VaroMint_Pro/dock/view/root/DockDropActivity.h"

#include "VaroMint_Pro/ui/Animation.h"

#include "Platform/exec/Queue.h"

namespace varomint {

DockDropActivity::DockDropActivity(platform::Queue& main, Hooks hooks) : main_(main), hooks_(std::move(hooks)) {}

DockDropActivity::~DockDropActivity() {
    end_.cancel();
    collapse_.cancel();
}

void DockDropActivity::setDropTargeted(bool targeted) {
    if (targeted == dropTargeted_) return;
    dropTargeted_ = targeted;
    if (hooks_.fileDrag) hooks_.fileDrag(targeted);
    // The state the drag found is remembered once, until the drag has ended.
    if (targeted && !stateBeforeDrag_ && hooks_.expansionState) stateBeforeDrag_ = hooks_.expansionState();
    sync();
}

void DockDropActivity::setAnyChildZoneTargeted(bool targeted) {
    if (targeted == childTargeted_) return;
    childTargeted_ = targeted;
    sync();
}

void DockDropActivity::sync() {
    end_.cancel();
    if (dropTargeted_ || childTargeted_) {
        if (hooks_.setDockDropActive) hooks_.setDockDropActive(true);
        return;
    }
    // Both items are cancelled before this object goes.
    end_ = main_.postAfter(seconds(kEndDelaySeconds), [this] { ended(); });
}

void DockDropActivity::ended() {
    if (dropTargeted_ || childTargeted_) return;
    if (hooks_.setDockDropActive) hooks_.setDockDropActive(false);
    const std::optional<DockExpansionState> before = std::exchange(stateBeforeDrag_, std::nullopt);
    if (before != DockExpansionState::expanded || (hooks_.autoHideHidesDock && hooks_.autoHideHidesDock())) return;
    collapse_.cancel();
    collapse_ = main_.postAfter(seconds(kCollapseDelaySeconds), [this] {
        if (!dropTargeted_ && !childTargeted_ && hooks_.collapse) hooks_.collapse();
    });
}

}  // namespace varomint
