#pragma once

#include "Corvalle/controls/SettingsPermissionState.h"

namespace varomint {

// The Accessibility permission as a settings row lists it: granting asks the system and opens
// its pane.
corvalle::SettingsPermissionState accessibilityPermission(bool granted);

}  // namespace varomint
