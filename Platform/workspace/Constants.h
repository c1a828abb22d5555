#pragma once

#include <QLatin1StringView>

namespace platform {

inline constexpr QLatin1StringView NSWorkspaceWillLaunchApplicationNotification{"NSWorkspaceWillLaunchApplicationNotification"};
inline constexpr QLatin1StringView NSWorkspaceDidLaunchApplicationNotification{"NSWorkspaceDidLaunchApplicationNotification"};
inline constexpr QLatin1StringView NSWorkspaceDidTerminateApplicationNotification{"NSWorkspaceDidTerminateApplicationNotification"};
inline constexpr QLatin1StringView NSWorkspaceDidActivateApplicationNotification{"NSWorkspaceDidActivateApplicationNotification"};
inline constexpr QLatin1StringView NSWorkspaceDidDeactivateApplicationNotification{"NSWorkspaceDidDeactivateApplicationNotification"};
inline constexpr QLatin1StringView NSWorkspaceDidHideApplicationNotification{"NSWorkspaceDidHideApplicationNotification"};
inline constexpr QLatin1StringView NSWorkspaceDidUnhideApplicationNotification{"NSWorkspaceDidUnhideApplicationNotification"};
inline constexpr QLatin1StringView NSWorkspaceActiveSpaceDidChangeNotification{"NSWorkspaceActiveSpaceDidChangeNotification"};
inline constexpr QLatin1StringView NSWorkspaceWillSleepNotification{"NSWorkspaceWillSleepNotification"};
inline constexpr QLatin1StringView NSWorkspaceDidWakeNotification{"NSWorkspaceDidWakeNotification"};
inline constexpr QLatin1StringView NSWorkspaceScreensDidWakeNotification{"NSWorkspaceScreensDidWakeNotification"};
inline constexpr QLatin1StringView NSWorkspaceApplicationKey{"NSWorkspaceApplicationKey"};

// AppKit's named images of the trash holding items and of the empty trash.
inline constexpr QLatin1StringView NSImageNameTrashFull{"NSTrashFull"};
inline constexpr QLatin1StringView NSImageNameTrashEmpty{"NSTrashEmpty"};

inline constexpr QLatin1StringView kFinderBundleIdentifier{"com.apple.finder"};
inline constexpr QLatin1StringView kDockBundleIdentifier{"com.apple.dock"};
inline constexpr QLatin1StringView kNotificationCenterBundleIdentifier{"com.apple.notificationcenterui"};

}  // namespace platform
