#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"

#include "Platform/shortcuts/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"

#include <array>

namespace varomint::ShortcutNames {

namespace {

struct InitializerDefault {
    QLatin1StringView name;
    std::optional<std::uint16_t> keyCode;
};

constexpr std::array<InitializerDefault, 5> kInitializerDefaults{{
    {altTabWindowSwitcher, kTabKeyCode},
    {currentAppAltTabWindowSwitcher, std::nullopt},
    {previewNavigator, kWKeyCode},
    {cycleDockSet, kPKeyCode},
    {toggleDockHidden, kHKeyCode},
}};

// Set by the keyboard rules when they need to, never by a registered default: a drawer
// shortcut that was removed while switched off must read as absent.
constexpr std::array<QLatin1StringView, 4> kNamesWithoutDefault{
    openControlPanelDrawer, hideActiveWindow, windowCycleConfirmKey, windowCycleBackKey};

}  // namespace

QString directDockProfile(const QString& profileId) { return directDockProfilePrefix + profileId; }

std::optional<std::uint16_t> initializerDefaultKey(QLatin1StringView name) {
    for (const InitializerDefault& entry : kInitializerDefaults)
        if (entry.name == name) return entry.keyCode;
    return std::nullopt;
}

void registerAll(platform::ShortcutStore& store) {
    for (const InitializerDefault& entry : kInitializerDefaults) {
        std::optional<platform::Shortcut> shortcut;
        if (entry.keyCode) shortcut = platform::Shortcut{*entry.keyCode, platform::kCarbonOptionKey};
        store.registerName(entry.name, shortcut);
    }
    for (const QLatin1StringView name : kNamesWithoutDefault) store.registerName(name);
}

}  // namespace varomint::ShortcutNames
