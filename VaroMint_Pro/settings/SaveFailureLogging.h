#pragma once

#include "Platform/core/Subscription.h"

namespace platform {
class UserDefaults;
}

namespace varomint {

// Writes each streak of failed settings saves (a full disk, say) to the debug log once, with
// the reason the system log is given, until the returned subscription goes.
platform::Subscription logSettingsSaveFailures(platform::UserDefaults& defaults);

}  // namespace varomint
