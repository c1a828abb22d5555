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
};

}  // namespace platform
