#pragma once

namespace varomint {

// Content shown only while hovered (a widget stack's page dots); it keeps its place while
// invisible, and the change is not animated.
struct DockHoverVisibility {
    bool isEnabled = true;

    double opacity(bool isHovered) const { return isEnabled && isHovered ? 1 : 0; }
};

}  // namespace varomint
