#pragma once

#include "Platform/windows/Constants.h"

#include <QtGlobal>

namespace platform {

// What the window system is told about one of our own windows before it is shown.
struct WindowAttributes {
    int level = kNSNormalWindowLevel;
    quint64 collectionBehavior = 0;
    quint64 styleMask = 0;
    // Showing or clicking the window never activates the application.
    bool nonActivating = false;
    // The window may take keyboard focus, but only when asked (makeKey).
    bool canBecomeKey = true;
    bool ignoresMouseEvents = false;
    bool opaque = true;
    bool hasShadow = true;
    int animationBehavior = 0;

    bool operator==(const WindowAttributes&) const = default;

    // A window above normal windows that stands on every desktop and stays put there, as a dock
    // does: the window system treats it as a dock window (on X11 _NET_WM_WINDOW_TYPE_DOCK). One
    // as stationary below normal windows is not a dock.
    bool isDockWindow() const {
        constexpr quint64 both = kNSWindowCollectionBehaviorCanJoinAllSpaces | kNSWindowCollectionBehaviorStationary;
        return (collectionBehavior & both) == both && level > kNSNormalWindowLevel;
    }

    // The borderless, clear, non-activating floating panel every panel window is.
    static WindowAttributes panel() {
        return {.level = kNSStatusWindowLevel,
                .collectionBehavior = kPanelCollectionBehavior,
                .styleMask = kPanelStyleMask,
                .nonActivating = true,
                .canBecomeKey = true,
                .ignoresMouseEvents = false,
                .opaque = false,
                .hasShadow = false,
                .animationBehavior = kNSWindowAnimationBehaviorNone};
    }

    // A dock window: a clear panel that never takes focus, at `level` (the utility level less
    // one), stationary on every desktop.
    static WindowAttributes dockWindow(int level) {
        WindowAttributes a = panel();
        a.level = level;
        a.collectionBehavior = kDockWindowCollectionBehavior;
        a.canBecomeKey = false;
        return a;
    }

    // The invisible strip over a screen edge that notices the pointer: a clear, non-activating
    // panel without a title bar that never takes focus.
    static WindowAttributes edgeSensor() {
        WindowAttributes a = panel();
        a.styleMask = kNSWindowStyleMaskNonactivatingPanel;
        a.canBecomeKey = false;
        return a;
    }
};

}  // namespace platform
