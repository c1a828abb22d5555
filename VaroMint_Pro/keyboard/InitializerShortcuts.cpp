#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"

#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"

#include <array>

namespace varomint {

namespace {

constexpr std::array<QLatin1StringView, 5> kInitializerNames{
    ShortcutNames::altTabWindowSwitcher, ShortcutNames::currentAppAltTabWindowSwitcher,
    ShortcutNames::previewNavigator, ShortcutNames::cycleDockSet, ShortcutNames::toggleDockHidden};

bool sameShortcut(const std::optional<platform::Shortcut>& stored, const platform::Shortcut& wanted) {
    return stored && stored->keyCode == wanted.keyCode &&
           stored->significantModifiers() == wanted.significantModifiers();
}

}  // namespace

std::uint32_t carbonModifier(KeyboardInitializerModifier modifier) {
    switch (modifier) {
    case KeyboardInitializerModifier::option: return platform::kCarbonOptionKey;
    case KeyboardInitializerModifier::control: return platform::kCarbonControlKey;
    case KeyboardInitializerModifier::command: return platform::kCarbonCmdKey;
    case KeyboardInitializerModifier::shift: return platform::kCarbonShiftKey;
    }
    return platform::kCarbonOptionKey;
}

QString modifierSymbol(KeyboardInitializerModifier modifier) {
    return platform::ShortcutStore::modifierText(carbonModifier(modifier));
}

std::uint32_t InitializerShortcuts::modifier() const {
    return carbonModifier(context_.defaults.get(SettingsKeys::keyboardInitializerModifier()));
}

bool InitializerShortcuts::isOverridden(const QString& name) const {
    return context_.defaults.get(SettingsKeys::keyboardInitializerShortcutOverrides()).contains(name);
}

void InitializerShortcuts::store(const QString& name, const platform::Shortcut& shortcut) const {
    if (sameShortcut(context_.store.shortcut(name), shortcut)) return;
    context_.store.setShortcut(name, shortcut);
    context_.didChange();
}

void InitializerShortcuts::applyModifier() const {
    for (const QLatin1StringView name : kInitializerNames)
        applyModifier(name, ShortcutNames::initializerDefaultKey(name));
}

void InitializerShortcuts::applyModifier(const QString& name, std::optional<std::uint16_t> defaultKey) const {
    const std::uint32_t m = modifier();
    const std::optional<platform::Shortcut> current = context_.store.shortcut(name);
    if (!current) {
        updateOverride(false, name);
        // An entry without a shortcut is one the user cleared; it stays cleared.
        if (!defaultKey || context_.store.hasEntry(name)) return;
        store(name, {*defaultKey, m});
        return;
    }
    if (isOverridden(name)) {
        if (current->significantModifiers() == m) updateOverride(false, name);
        return;
    }
    store(name, {current->keyCode, m});
}

void InitializerShortcuts::record(const QString& name, const std::optional<platform::Shortcut>& recorded) const {
    if (!recorded) {
        updateOverride(false, name);
        context_.store.setShortcut(name, std::nullopt);
        context_.didChange();
        return;
    }
    const std::uint32_t m = modifier();
    const std::uint32_t modifiers = recorded->hasModifiers() ? recorded->significantModifiers() : m;
    updateOverride(modifiers != m, name);
    store(name, {recorded->keyCode, modifiers});
}

void InitializerShortcuts::reset(const QString& name, std::optional<std::uint16_t> defaultKey) const {
    updateOverride(false, name);
    if (!defaultKey) {
        if (!context_.store.hasEntry(name) && !context_.store.shortcut(name)) return;
        context_.store.setShortcut(name, std::nullopt);
        context_.didChange();
        return;
    }
    store(name, {*defaultKey, modifier()});
}

bool InitializerShortcuts::isAtDefault(const QString& name, std::optional<std::uint16_t> defaultKey) const {
    const std::optional<platform::Shortcut> current = context_.store.shortcut(name);
    if (!defaultKey) return !current;
    return sameShortcut(current, {*defaultKey, modifier()});
}

void InitializerShortcuts::updateOverride(bool overridden, const QString& name) const {
    QSet<QString> names = context_.defaults.get(SettingsKeys::keyboardInitializerShortcutOverrides());
    const bool changed = overridden ? !names.contains(name) : names.contains(name);
    if (!changed) return;
    if (overridden) names.insert(name);
    else names.remove(name);
    context_.defaults.set(SettingsKeys::keyboardInitializerShortcutOverrides(), names);
}

}  // namespace varomint
