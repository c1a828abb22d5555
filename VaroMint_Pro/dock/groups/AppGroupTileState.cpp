#include "VaroMint_Pro/dock/groups/AppGroupTileState.h"

namespace varomint {

AppGroupTileState AppGroupTileState::of(bool selected, bool hasFocusedMember, const AppGroupRuntime& runtime) {
    const bool running = runtime.runningCount > 0;
    const auto both = [running](DockIconState s) { return AppGroupTileState{s, s, running}; };
    if (selected) return both(DockIconState::selected);
    if (hasFocusedMember) return both(DockIconState::focused);
    if (runtime.runningCount > 0) return both(DockIconState::running);
    if (runtime.isLaunching) return both(DockIconState::launching);
    return {DockIconState::idle, DockIconState::running, false};
}

}  // namespace varomint
