#pragma once

#include "Platform/input/KeyCodes.h"

#include <QLatin1StringView>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class ShortcutStore;
}

namespace varomint::ShortcutNames {

// Names of the program's shortcuts in the global shortcut store.
inline constexpr QLatin1StringView altTabWindowSwitcher{"altTabWindowSwitcher"};
inline constexpr QLatin1StringView currentAppAltTabWindowSwitcher{"currentAppAltTabWindowSwitcher"};
inline constexpr QLatin1StringView previewNavigator{"previewNavigator"};
inline constexpr QLatin1StringView cycleDockSet{"cycleDockSet"};
inline constexpr QLatin1StringView toggleDockHidden{"toggleDockHidden"};
inline constexpr QLatin1StringView openControlPanelDrawer{"openControlPanelDrawer"};
inline constexpr QLatin1StringView hideActiveWindow{"hideActiveWindow"};
inline constexpr QLatin1StringView windowCycleConfirmKey{"windowCycleConfirmKey"};
inline constexpr QLatin1StringView windowCycleBackKey{"windowCycleBackKey"};
inline constexpr QLatin1StringView directDockProfilePrefix{"directDockProfile-"};

// Virtual key codes of the default keys.
inline constexpr std::uint16_t kTabKeyCode = platform::kTabKeyCode;
inline constexpr std::uint16_t kWKeyCode = 13;
inline constexpr std::uint16_t kPKeyCode = 35;
inline constexpr std::uint16_t kHKeyCode = 4;
inline constexpr std::uint16_t kCKeyCode = 8;

// The shortcut that switches straight to the dock profile `profileId`.
QString directDockProfile(const QString& profileId);

// The default key of an initializer shortcut, held with the initializer modifier; nothing for
// a name without one.
std::optional<std::uint16_t> initializerDefaultKey(QLatin1StringView name);

// Declares every fixed name in `store`; an initializer name's default is its key with Option,
// the initializer modifier before the user picks another.
void registerAll(platform::ShortcutStore& store);

}  // namespace varomint::ShortcutNames
