#include "VaroMint_Pro/settingspages/keyboard/ResettableKeyboardShortcutKind.h"

#include "Platform/input/KeyCodes.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/InitializerShortcuts.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/keyboard/ShortcutMatching.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"
#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/core/LocalizedText.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/keyboard/ShortcutKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/switcher/WindowSwitcherKeys.h"

namespace varomint {

namespace K = SettingsKeys;

namespace {

using platform::kDeleteKeyCode;
using platform::kEscapeKeyCode;
using platform::kKeypadEnterKeyCode;
using platform::kLeftArrowKeyCode;
using platform::kReturnKeyCode;
using platform::kRightArrowKeyCode;
using platform::kTabKeyCode;

std::optional<std::uint16_t> keyCodeOf(const std::optional<platform::Shortcut>& shortcut) {
    if (!shortcut) return std::nullopt;
    return shortcut->keyCode;
}

}  // namespace

ResettableKeyboardShortcutKind ResettableKeyboardShortcutKind::initializer(InitializerShortcutDefinition definition) {
    ResettableKeyboardShortcutKind kind(Kind::initializer);
    kind.definition_ = definition;
    return kind;
}

ResettableKeyboardShortcutKind ResettableKeyboardShortcutKind::directProfile(const QString& profileId) {
    ResettableKeyboardShortcutKind kind(Kind::directProfile);
    kind.profileId_ = profileId;
    return kind;
}

ResettableKeyboardShortcutKind ResettableKeyboardShortcutKind::confirmKey() {
    return ResettableKeyboardShortcutKind(Kind::confirmKey);
}

ResettableKeyboardShortcutKind ResettableKeyboardShortcutKind::backKey() {
    return ResettableKeyboardShortcutKind(Kind::backKey);
}

ResettableKeyboardShortcutKind ResettableKeyboardShortcutKind::controlPanelDrawer() {
    return ResettableKeyboardShortcutKind(Kind::controlPanelDrawer);
}

ResettableKeyboardShortcutKind ResettableKeyboardShortcutKind::hideActiveWindow() {
    return ResettableKeyboardShortcutKind(Kind::hideActiveWindow);
}

QString ResettableKeyboardShortcutKind::shortcutName() const {
    switch (kind_) {
    case Kind::initializer: return varomint::shortcutName(*definition_);
    case Kind::directProfile: return ShortcutNames::directDockProfile(profileId_);
    case Kind::confirmKey: return ShortcutNames::windowCycleConfirmKey;
    case Kind::backKey: return ShortcutNames::windowCycleBackKey;
    case Kind::controlPanelDrawer: return ShortcutNames::openControlPanelDrawer;
    case Kind::hideActiveWindow: return ShortcutNames::hideActiveWindow;
    }
    return {};
}

bool ResettableKeyboardShortcutKind::isAtDefault(const ShortcutContext& context) const {
    switch (kind_) {
    case Kind::initializer:
        return InitializerShortcuts(context).isAtDefault(shortcutName(), defaultKeyCode(*definition_));
    case Kind::confirmKey:
        return !context.defaults.get(K::windowCycleConfirmKeyDisabled()) &&
               context.store.shortcut(shortcutName()) ==
                   platform::Shortcut{K::windowCycleConfirmKeyCode().defaultValue(), 0};
    case Kind::controlPanelDrawer: return isControlPanelDrawerShortcutDefault(context);
    case Kind::directProfile:
    case Kind::backKey:
    case Kind::hideActiveWindow: return !context.store.shortcut(shortcutName());
    }
    return true;
}

void ResettableKeyboardShortcutKind::syncStoredShortcut(const ShortcutContext& context) const {
    switch (kind_) {
    case Kind::initializer:
        InitializerShortcuts(context).applyModifier(shortcutName(), defaultKeyCode(*definition_));
        return;
    case Kind::confirmKey: {
        if (context.defaults.get(K::windowCycleConfirmKeyDisabled())) {
            setWindowCycleConfirmKey(context, std::nullopt);
            return;
        }
        const std::optional<platform::Shortcut> stored = context.store.shortcut(shortcutName());
        setWindowCycleConfirmKey(
            context, stored.value_or(platform::Shortcut{context.defaults.get(K::windowCycleConfirmKeyCode()), 0}));
        return;
    }
    case Kind::backKey:
        if (const std::optional<platform::Shortcut> stored = context.store.shortcut(shortcutName()))
            setWindowCycleBackKey(context, stored);
        return;
    case Kind::controlPanelDrawer: applyControlPanelDrawerShortcut(context); return;
    case Kind::directProfile:
    case Kind::hideActiveWindow: return;
    }
}

void ResettableKeyboardShortcutKind::store(const ShortcutContext& context,
                                           const std::optional<platform::Shortcut>& shortcut) const {
    switch (kind_) {
    case Kind::initializer: InitializerShortcuts(context).record(shortcutName(), shortcut); return;
    case Kind::confirmKey: setWindowCycleConfirmKey(context, shortcut); return;
    case Kind::backKey: setWindowCycleBackKey(context, shortcut); return;
    case Kind::controlPanelDrawer: storeControlPanelDrawerShortcut(context, shortcut); return;
    case Kind::directProfile:
    case Kind::hideActiveWindow: setGlobalShortcut(context, shortcutName(), shortcut); return;
    }
}

void ResettableKeyboardShortcutKind::resetToDefault(const ShortcutContext& context) const {
    switch (kind_) {
    case Kind::initializer: InitializerShortcuts(context).reset(shortcutName(), defaultKeyCode(*definition_)); return;
    case Kind::confirmKey:
        setWindowCycleConfirmKey(context, platform::Shortcut{K::windowCycleConfirmKeyCode().defaultValue(), 0});
        return;
    case Kind::controlPanelDrawer: resetControlPanelDrawerShortcut(context); return;
    case Kind::directProfile:
    case Kind::backKey:
    case Kind::hideActiveWindow: setGlobalShortcut(context, shortcutName(), std::nullopt); return;
    }
}

QSet<std::uint16_t> ResettableKeyboardShortcutKind::reservedKeyCodes(const ShortcutContext& context) const {
    QSet<std::uint16_t> keys{kEscapeKeyCode, kLeftArrowKeyCode, kRightArrowKeyCode, kDeleteKeyCode, kTabKeyCode};
    if (kind_ == Kind::confirmKey) {
        if (const std::optional<std::uint16_t> back =
                keyCodeOf(context.store.shortcut(ShortcutNames::windowCycleBackKey)))
            keys.insert(*back);
    }
    if (kind_ == Kind::backKey) {
        keys << kReturnKeyCode << kKeypadEnterKeyCode;
        if (const std::optional<std::uint16_t> confirm = effectiveWindowCycleConfirmKeyCode(context))
            keys.insert(*confirm);
        const std::uint32_t initializerModifier =
            carbonModifier(context.defaults.get(K::keyboardInitializerModifier()));
        keys.unite(modifierKeyCodes(eventModifierFlags(initializerModifier)));
        // A name never stored reads as its default, whose modifier is the initializer's; a
        // cleared one reads as nothing.
        for (const InitializerShortcutDefinition definition : kAllInitializerShortcutDefinitions)
            if (const std::optional<platform::Shortcut> stored =
                    context.store.shortcut(varomint::shortcutName(definition)))
                keys.unite(modifierKeyCodes(eventModifierFlags(stored->significantModifiers())));
    }
    if (context.defaults.get(K::windowSwitcherSearchEnabled()))
        keys.insert(context.defaults.get(K::windowSwitcherSearchTriggerKey()));
    const QList<PreviewKeyboardActionBinding> stored = context.defaults.get(K::previewKeyboardActionBindings());
    for (const PreviewKeyboardActionBinding& binding :
         PreviewKeyboardActionBinding::normalized(stored).value_or(stored))
        if (binding.isEnabled) keys.insert(binding.keyCode);
    return keys;
}

QString ResettableKeyboardShortcutKind::disabledHelp() const {
    switch (kind_) {
    case Kind::directProfile:
        return localizedText(u"Record a shortcut to enable this direct profile switch, or remove this row.",
                             u"Direct profile shortcut disabled help");
    case Kind::backKey:
        return localizedText(
            u"Record a key or modifier to cycle backward. Until one is set, Shift with the switcher "
            u"key cycles backward.",
            u"Back key disabled help");
    case Kind::hideActiveWindow:
        return localizedText(u"Record a shortcut to enable hiding the active window.",
                             u"Hide active window shortcut disabled help");
    case Kind::initializer:
    case Kind::confirmKey:
    case Kind::controlPanelDrawer: break;
    }
    return localizedText(u"This shortcut is disabled. Reset it to restore the default keybind.",
                         u"Keyboard shortcut disabled help");
}

std::optional<QString> ResettableKeyboardShortcutKind::overriddenHelp(const QSet<QString>& overrides) const {
    if (kind_ != Kind::initializer || !overrides.contains(shortcutName())) return std::nullopt;
    return localizedText(
        u"This shortcut uses its own initializer key and will not follow the global Initializer "
        u"Key until they match again.",
        u"Keyboard shortcut overridden help");
}

QString ResettableKeyboardShortcutKind::resetHelp() const {
    switch (kind_) {
    case Kind::directProfile:
    case Kind::backKey:
    case Kind::hideActiveWindow: return localizedText(u"Clear shortcut", u"Clear direct profile shortcut help");
    case Kind::initializer:
    case Kind::confirmKey:
    case Kind::controlPanelDrawer: break;
    }
    return localizedText(u"Reset to default", u"Reset keyboard shortcut button help");
}

}  // namespace varomint
