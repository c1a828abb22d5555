#pragma once

#include "Corvalle/controls/SettingsPermissionState.h"

namespace varomint {

// The Screen Recording permission as a settings row lists it: granting asks the system and opens
// its pane.
corvalle::SettingsPermissionState screenRecordingPermission(bool granted);

}  // namespace varomint
