#pragma once

#include <QLatin1StringView>

#include <array>
#include <cstdint>
#include <optional>

namespace varomint {

// The five shortcuts that open a keyboard feature, in this order.
enum class InitializerShortcutDefinition {
    altTabWindowSwitcher,
    currentAppAltTabWindowSwitcher,
    previewNavigator,
    cycleDockSet,
    toggleDockHidden,
};

inline constexpr std::array kAllInitializerShortcutDefinitions{
    InitializerShortcutDefinition::altTabWindowSwitcher, InitializerShortcutDefinition::currentAppAltTabWindowSwitcher,
    InitializerShortcutDefinition::previewNavigator, InitializerShortcutDefinition::cycleDockSet,
    InitializerShortcutDefinition::toggleDockHidden};

// The name the global shortcut store keeps the shortcut under.
QLatin1StringView shortcutName(InitializerShortcutDefinition definition);
// 48, none, 13, 35 and 4.
std::optional<std::uint16_t> defaultKeyCode(InitializerShortcutDefinition definition);

}  // namespace varomint
