#pragma once

#include <QLatin1StringView>

namespace platform {

inline constexpr QLatin1StringView kAutostartFolderName{"autostart"};
inline constexpr QLatin1StringView kDesktopEntrySuffix{".desktop"};
inline constexpr QLatin1StringView kDesktopEntryGroup{"[Desktop Entry]"};
inline constexpr QLatin1StringView kDesktopEntryHiddenKey{"Hidden"};

}  // namespace platform
