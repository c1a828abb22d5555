#include "VaroMint_Pro/keyboard/ShortcutRules.h"

#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"

#include <algorithm>

namespace varomint {

namespace K = SettingsKeys;

std::optional<std::uint16_t> effectiveWindowCycleConfirmKeyCode(const ShortcutContext& c) {
    if (c.defaults.get(K::windowCycleConfirmKeyDisabled())) return std::nullopt;
    if (const std::optional<platform::Shortcut> recorded = c.store.shortcut(ShortcutNames::windowCycleConfirmKey))
        return recorded->keyCode;
    return c.defaults.get(K::windowCycleConfirmKeyCode());
}

void setWindowCycleConfirmKey(const ShortcutContext& c, const std::optional<platform::Shortcut>& recorded) {
    const QString name = ShortcutNames::windowCycleConfirmKey;
    if (!recorded) {
        c.defaults.set(K::windowCycleConfirmKeyDisabled(), true);
        c.store.setShortcut(name, std::nullopt);
        c.didChange();
        return;
    }
    c.defaults.set(K::windowCycleConfirmKeyDisabled(), false);
    c.defaults.set(K::windowCycleConfirmKeyCode(), recorded->keyCode);
    const platform::Shortcut bare{recorded->keyCode, 0};
    if (c.store.shortcut(name) == bare) return;
    c.store.setShortcut(name, bare);
    c.didChange();
}

void applyControlPanelDrawerShortcut(const ShortcutContext& c) {
    const QString name = ShortcutNames::openControlPanelDrawer;
    if (c.defaults.get(K::controlPanelDrawerShortcutDisabled())) {
        c.store.setShortcut(name, std::nullopt);
        c.didChange();
        return;
    }
    if (c.store.shortcut(name)) return;
    c.store.setShortcut(name, kDefaultControlPanelDrawerShortcut);
    c.didChange();
}

void resetControlPanelDrawerShortcut(const ShortcutContext& c) {
    c.defaults.set(K::controlPanelDrawerShortcutDisabled(), false);
    const QString name = ShortcutNames::openControlPanelDrawer;
    if (c.store.shortcut(name) == kDefaultControlPanelDrawerShortcut) return;
    c.store.setShortcut(name, kDefaultControlPanelDrawerShortcut);
    c.didChange();
}

void storeControlPanelDrawerShortcut(const ShortcutContext& c, const std::optional<platform::Shortcut>& recorded) {
    c.defaults.set(K::controlPanelDrawerShortcutDisabled(), !recorded);
    setGlobalShortcut(c, ShortcutNames::openControlPanelDrawer, recorded);
}

bool isControlPanelDrawerShortcutDefault(const ShortcutContext& c) {
    return !c.defaults.get(K::controlPanelDrawerShortcutDisabled()) &&
           c.store.shortcut(ShortcutNames::openControlPanelDrawer) == kDefaultControlPanelDrawerShortcut;
}

bool bareKeyShortcutsConfigured(const ShortcutContext& c) {
    QStringList names{ShortcutNames::openControlPanelDrawer, ShortcutNames::hideActiveWindow};
    for (const QString& id : c.defaults.get(K::directProfileShortcutProfileIds()))
        names.append(ShortcutNames::directDockProfile(id));
    return std::any_of(names.cbegin(), names.cend(), [&](const QString& name) {
        const std::optional<platform::Shortcut> shortcut = c.store.shortcut(name);
        return shortcut && !shortcut->hasModifiers();
    });
}

std::optional<QString> matchDirectProfileShortcut(const ShortcutContext& c, const QList<DockProfile>& profiles,
                                                  const platform::Shortcut& pressed, std::uint32_t deviceFlags) {
    for (const QString& id : c.defaults.get(K::directProfileShortcutProfileIds())) {
        const bool enabled = std::any_of(profiles.cbegin(), profiles.cend(),
                                         [&](const DockProfile& p) { return p.id == id && p.isEnabled; });
        if (!enabled) continue;
        const std::optional<platform::Shortcut> shortcut = c.store.shortcut(ShortcutNames::directDockProfile(id));
        if (!shortcut || shortcut->keyCode != pressed.keyCode ||
            shortcut->significantModifiers() != pressed.significantModifiers())
            continue;
        if ((shortcut->modifiers & platform::kCarbonOptionKey) &&
            !c.store.heldOnAllowedSide(platform::kCarbonOptionKey, deviceFlags))
            continue;
        return id;
    }
    return std::nullopt;
}

void applyModifierKeySide(const ShortcutContext& c) {
    switch (c.defaults.get(K::modifierKeySide())) {
    case ModifierKeySide::both: c.store.setModifierKeySide(platform::ModifierKeySide::both); return;
    case ModifierKeySide::leftOnly: c.store.setModifierKeySide(platform::ModifierKeySide::leftOnly); return;
    case ModifierKeySide::rightOnly: c.store.setModifierKeySide(platform::ModifierKeySide::rightOnly); return;
    }
}

}  // namespace varomint
