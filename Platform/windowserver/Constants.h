#pragma once

#include <QLatin1StringView>

namespace platform {

// Window-info dictionary keys (CGWindowListCopyWindowInfo).
inline constexpr QLatin1StringView kCGWindowNumber{"kCGWindowNumber"};
inline constexpr QLatin1StringView kCGWindowName{"kCGWindowName"};
inline constexpr QLatin1StringView kCGWindowBounds{"kCGWindowBounds"};
inline constexpr QLatin1StringView kCGWindowOwnerPID{"kCGWindowOwnerPID"};
inline constexpr QLatin1StringView kCGWindowOwnerName{"kCGWindowOwnerName"};
inline constexpr QLatin1StringView kCGWindowLayer{"kCGWindowLayer"};
inline constexpr QLatin1StringView kCGWindowAlpha{"kCGWindowAlpha"};
inline constexpr QLatin1StringView kCGWindowIsOnscreen{"kCGWindowIsOnscreen"};
// Keys of the bounds dictionary.
inline constexpr QLatin1StringView kCGWindowBoundsX{"X"};
inline constexpr QLatin1StringView kCGWindowBoundsY{"Y"};
inline constexpr QLatin1StringView kCGWindowBoundsWidth{"Width"};
inline constexpr QLatin1StringView kCGWindowBoundsHeight{"Height"};

// Window-list options.
inline constexpr quint32 kCGWindowListOptionAll = 0;
inline constexpr quint32 kCGWindowListOptionOnScreenOnly = 1;
inline constexpr quint32 kCGWindowListOptionOnScreenAboveWindow = 2;
inline constexpr quint32 kCGWindowListOptionOnScreenBelowWindow = 4;
inline constexpr quint32 kCGWindowListOptionIncludingWindow = 8;
inline constexpr quint32 kCGWindowListExcludeDesktopElements = 16;

// Window-level keys (CGWindowLevelForKey), numbered as the system numbers them.
inline constexpr qint32 kCGBackstopMenuLevelKey = 3;
inline constexpr qint32 kCGNormalWindowLevelKey = 4;
inline constexpr qint32 kCGFloatingWindowLevelKey = 5;
inline constexpr qint32 kCGDockWindowLevelKey = 7;
inline constexpr qint32 kCGMainMenuWindowLevelKey = 8;
inline constexpr qint32 kCGStatusWindowLevelKey = 9;
inline constexpr qint32 kCGModalPanelWindowLevelKey = 10;
inline constexpr qint32 kCGPopUpMenuWindowLevelKey = 11;
inline constexpr qint32 kCGUtilityWindowLevelKey = 17;
inline constexpr qint32 kCGDesktopIconWindowLevelKey = 18;

// Levels at and below the desktop icons' are desktop elements (window-list option 16).
inline constexpr qint64 kCGDesktopIconWindowLevel = -2147483603;

// Window properties (CGSCopyWindowProperty) and connection properties.
inline constexpr QLatin1StringView kCGSWindowTitle{"kCGSWindowTitle"};
inline constexpr QLatin1StringView kCGSSetsCursorInBackground{"SetsCursorInBackground"};

// Masks of CGSCopySpacesForWindows: current, other and all spaces.
inline constexpr quint32 kCGSAllSpacesMask = 7;

}  // namespace platform
