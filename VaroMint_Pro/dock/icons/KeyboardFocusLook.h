#pragma once

namespace varomint {

// How a tile is drawn while the dock is driven from the keyboard: the focused tile above its
// neighbours, the others dimmed, and tiles that cannot show window previews without colour.
// With navigation off, or running on another display, every tile keeps its full look.
struct KeyboardFocusLook {
    double opacity = 1;
    double saturation = 1;  // 0 is grey
    int zIndex = 0;

    // `active`: navigation runs on the tile's display; `focused`: active and the focus is the tile's.
    static KeyboardFocusLook of(bool active, bool focused, bool isPreviewable);

    bool operator==(const KeyboardFocusLook&) const = default;
};

}  // namespace varomint
