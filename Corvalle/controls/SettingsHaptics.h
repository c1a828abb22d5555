#pragma once

namespace corvalle {

// One generic haptic tap on the trackpad. [main]
void settingsHapticFeedback();

}  // namespace corvalle
