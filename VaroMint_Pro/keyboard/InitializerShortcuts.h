#pragma once

#include "Platform/shortcuts/Shortcut.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace varomint {

enum class KeyboardInitializerModifier;

// The Carbon flag of the initializer modifier.
std::uint32_t carbonModifier(KeyboardInitializerModifier modifier);
// Its symbol as the shortcut store draws it: ⌥, ⌃, ⌘ or ⇧.
QString modifierSymbol(KeyboardInitializerModifier modifier);

// Keeps the initializer shortcuts (switcher, current-app switcher, preview navigator, dock-set
// cycling, dock hiding) on the initializer modifier, except those the user gave other
// modifiers, which are listed in keyboardInitializerShortcutOverrides.
class InitializerShortcuts {
public:
    explicit InitializerShortcuts(ShortcutContext context) : context_(std::move(context)) {}

    // All five, in order: altTabWindowSwitcher, currentAppAltTabWindowSwitcher,
    // previewNavigator, cycleDockSet, toggleDockHidden.
    void applyModifier() const;
    void applyModifier(const QString& name, std::optional<std::uint16_t> defaultKey) const;
    // A recording without modifiers takes the initializer modifier; nothing clears the shortcut.
    void record(const QString& name, const std::optional<platform::Shortcut>& recorded) const;
    void reset(const QString& name, std::optional<std::uint16_t> defaultKey) const;
    // Without a default key, whether the name holds no shortcut; else whether it holds exactly
    // that key with the initializer modifier.
    bool isAtDefault(const QString& name, std::optional<std::uint16_t> defaultKey) const;
    void updateOverride(bool overridden, const QString& name) const;

private:
    std::uint32_t modifier() const;
    bool isOverridden(const QString& name) const;
    // Stores `shortcut` unless exactly that is what the store gives now.
    void store(const QString& name, const platform::Shortcut& shortcut) const;

    ShortcutContext context_;
};

}  // namespace varomint
