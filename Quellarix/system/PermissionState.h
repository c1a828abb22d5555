#pragma once

namespace quellarix {

// The two grants the library needs.
struct PermissionState {
    bool accessibilityGranted = false;
    bool screenCaptureGranted = false;

    bool allGranted() const { return accessibilityGranted && screenCaptureGranted; }
    bool operator==(const PermissionState&) const = default;
};

}  // namespace quellarix
