#pragma once

namespace varomint {

// How a refresh of a dock's icon lists stores its result.
struct DockIconRefreshOptions {
    bool animated = false;                  // inside the dock's spring
    bool skipIfUnchanged = false;           // nothing at all when the lists are equal
    bool animateStructuralChanges = false;  // animate when tiles came, went or moved

    static constexpr DockIconRefreshOptions plain() { return {}; }
    static constexpr DockIconRefreshOptions quiet() { return {false, true, true}; }
    static constexpr DockIconRefreshOptions animatedRefresh() { return {true, false, false}; }
};

}  // namespace varomint
