#pragma once

#include "VaroMint_Pro/dock/icons/DockIconState.h"
#include "VaroMint_Pro/dockmodel/AppGroupRuntime.h"

namespace varomint {

// The state of an app group's tile. A group is always drawn on its card, so a group with
// nothing running or launching is drawn like a running one; what it reports is still idle,
// so that nothing reading its state takes it for running.
struct AppGroupTileState {
    DockIconState state = DockIconState::idle;  // as reported
    DockIconState drawnState = DockIconState::running;
    bool isRunning = false;  // a member runs
    bool operator==(const AppGroupTileState&) const = default;

    // Selected before focused before running before launching.
    static AppGroupTileState of(bool selected, bool hasFocusedMember, const AppGroupRuntime& runtime);
};

}  // namespace varomint
