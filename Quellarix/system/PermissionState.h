#pragma once

#include "Platform/ax/AccessibilityBusState.h"

namespace quellarix {

// The two grants the library needs, and what the desktop makes of them: a switch for all
// applications instead of a grant (accessibilityBus), and no grant at all for capture.
struct PermissionState {
    bool accessibilityGranted = false;
    bool screenCaptureGranted = false;
    platform::AccessibilityBusState accessibilityBus = platform::AccessibilityBusState::perProgramGrant;
    bool screenCaptureNeedsGrant = true;

    bool allGranted() const { return accessibilityGranted && screenCaptureGranted; }
    bool operator==(const PermissionState&) const = default;
};

}  // namespace quellarix
