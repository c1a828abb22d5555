#pragma once

#include "Platform/core/Subscription.h"
#include "VaroMint_Pro/ui/PointerState.h"

#include <functional>
#include <optional>

namespace platform {
class Platform;
}

namespace varomint {

// What the switcher takes of the desktop besides the preview service: the pointer, a global
// monitor of clicks into other applications, the hold of the keyboard, and the haptic tick.
struct SwitcherEnvironment {
    PointerState pointer;
    // Left, right and other mouse-down events that go to other applications; null: none are seen.
    std::function<platform::Subscription(std::function<void()>)> addGlobalMouseDownMonitor;
    // Keeps the keys from other applications and the window manager while the subscription
    // lives; nothing when refused. Null: keys are never held.
    std::function<std::optional<platform::Subscription>()> holdKeyboard;
    // The generic haptic pattern, played once.
    std::function<void()> playHaptic;

    // The platform's pointer, its global mouse-down monitor and its haptics.
    static SwitcherEnvironment fromPlatform(platform::Platform& platform);
    static SwitcherEnvironment fromPlatform();
};

}  // namespace varomint
