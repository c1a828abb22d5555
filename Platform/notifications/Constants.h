#pragma once

#include <QLatin1StringView>

namespace platform {

// Screen lock and screen saver.
inline constexpr QLatin1StringView kScreenIsLockedNotification{"com.apple.screenIsLocked"};
inline constexpr QLatin1StringView kScreenIsUnlockedNotification{"com.apple.screenIsUnlocked"};
inline constexpr QLatin1StringView kScreensaverDidStartNotification{"com.apple.screensaver.didStart"};
inline constexpr QLatin1StringView kScreensaverDidStopNotification{"com.apple.screensaver.didStop"};

}  // namespace platform
