#pragma once

#include "Platform/sim/PermissionStatus.h"

namespace platform::sim {

// The privacy table of the simulated desktop; a request resolves to onRequest.
struct PermissionState {
    PermissionStatus accessibility = PermissionStatus::granted;
    PermissionStatus screenRecording = PermissionStatus::granted;
    PermissionStatus inputMonitoring = PermissionStatus::granted;
    PermissionStatus automation = PermissionStatus::granted;
    PermissionStatus calendar = PermissionStatus::granted;
    PermissionStatus location = PermissionStatus::granted;
    PermissionStatus onRequest = PermissionStatus::granted;

    bool operator==(const PermissionState&) const = default;
};

}  // namespace platform::sim
