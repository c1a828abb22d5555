#include "Corvalle/controls/SettingsHaptics.h"

#include "Platform/core/Platform.h"
#include "Platform/haptics/Haptics.h"

namespace corvalle {

void settingsHapticFeedback() {
    platform::Platform::current().haptics().perform(platform::Haptics::Pattern::generic, 0);
}

}  // namespace corvalle
