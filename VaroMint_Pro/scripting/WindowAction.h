#pragma once

namespace varomint {

// The window actions a script can ask for on one window it names.
enum class WindowAction {
    focus,
    minimize,
    close,
    maximize,
    hide,
    toggleFullScreen,
    center,
    position,
    setFrame,
    setPosition,
    setSize,
};

}  // namespace varomint
