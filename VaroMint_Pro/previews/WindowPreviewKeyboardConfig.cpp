#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"

#include "Platform/core/Platform.h"
#include "Platform/input/KeyCodes.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/previews/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/previews/PreviewKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"

namespace varomint {

namespace {

using platform::kDeleteKeyCode;
using platform::kDownArrowKeyCode;
using platform::kEscapeKeyCode;
using platform::kKeypadEnterKeyCode;
using platform::kLeftArrowKeyCode;
using platform::kReturnKeyCode;
using platform::kRightArrowKeyCode;
using platform::kTabKeyCode;
using platform::kUpArrowKeyCode;

std::optional<std::uint16_t> confirmKey(const Defaults& defaults, platform::ShortcutStore& shortcuts) {
    return effectiveWindowCycleConfirmKeyCode(ShortcutContext{defaults, shortcuts, {}});
}

}  // namespace

bool isEnabled(PreviewContext context, const Defaults& defaults) {
    switch (context) {
    case PreviewContext::dockPreview:
        return defaults.get(SettingsKeys::enableWindowPreviews());
    case PreviewContext::altTabWindowSwitcher:
        return defaults.get(SettingsKeys::enableAltTabWindowSwitcher());
    case PreviewContext::glance:
        return defaults.get(SettingsKeys::enableGlance());
    }
    return false;
}

std::optional<std::uint16_t> WindowPreviewKeyboardConfig::backKey(platform::ShortcutStore& shortcuts) {
    if (const std::optional<platform::Shortcut> recorded = shortcuts.shortcut(ShortcutNames::windowCycleBackKey))
        return recorded->keyCode;
    return std::nullopt;
}

WindowPreviewKeyboardConfig WindowPreviewKeyboardConfig::current(PreviewContext context, const Defaults& defaults,
                                                                 platform::ShortcutStore& shortcuts) {
    const QList<PreviewKeyboardActionBinding> stored = defaults.get(SettingsKeys::previewKeyboardActionBindings());
    const QList<PreviewKeyboardActionBinding> bindings = PreviewKeyboardActionBinding::normalized(stored).value_or(stored);
    WindowPreviewKeyboardConfig config;
    config.confirmKeyCode = confirmKey(defaults, shortcuts);
    config.backKeyCode = backKey(shortcuts);
    config.actionBindings = effectiveBindings(bindings, config.confirmKeyCode, config.backKeyCode);
    config.shortcutsEnabled = defaults.get(SettingsKeys::enableKeyboardShortcuts());
    config.previewsEnabled = isEnabled(context, defaults);
    config.activationMode = defaults.get(SettingsKeys::windowCycleActivationMode());
    return config;
}

WindowPreviewKeyboardConfig WindowPreviewKeyboardConfig::current(PreviewContext context) {
    return current(context, Defaults::standard(), platform::Platform::current().shortcuts());
}

PreviewNavigationKey WindowPreviewKeyboardConfig::navigationKey(std::uint16_t keyCode,
                                                                std::optional<std::uint16_t> confirmKeyCode,
                                                                std::optional<std::uint16_t> backKeyCode) {
    switch (keyCode) {
    case kLeftArrowKeyCode:
        return PreviewNavigationKey::previous;
    case kRightArrowKeyCode:
        return PreviewNavigationKey::next;
    case kDownArrowKeyCode:
        return PreviewNavigationKey::down;
    case kUpArrowKeyCode:
        return PreviewNavigationKey::up;
    default:
        break;
    }
    if (backKeyCode && keyCode == *backKeyCode) return PreviewNavigationKey::previous;
    if (confirmKeyCode && keyCode == *confirmKeyCode) return PreviewNavigationKey::confirm;
    if (keyCode == kEscapeKeyCode) return PreviewNavigationKey::escape;
    return PreviewNavigationKey::none;
}

QList<PreviewKeyboardActionBinding> WindowPreviewKeyboardConfig::effectiveBindings(
    const QList<PreviewKeyboardActionBinding>& bindings, std::optional<std::uint16_t> confirmKeyCode,
    std::optional<std::uint16_t> backKeyCode) {
    QSet<std::uint16_t> taken{kEscapeKeyCode, kLeftArrowKeyCode, kRightArrowKeyCode, kDownArrowKeyCode,
                              kUpArrowKeyCode};
    if (confirmKeyCode) taken.insert(*confirmKeyCode);
    if (backKeyCode) taken.insert(*backKeyCode);
    QList<PreviewKeyboardActionBinding> kept;
    for (const PreviewKeyboardActionBinding& binding : bindings) {
        if (kept.size() >= kMaxActionBindings) break;
        if (!binding.isEnabled || taken.contains(binding.keyCode)) continue;
        taken.insert(binding.keyCode);
        kept.append(binding);
    }
    return kept;
}

QSet<std::uint16_t> WindowPreviewKeyboardConfig::reservedKeyCodes(const Defaults& defaults,
                                                                  platform::ShortcutStore& shortcuts) {
    QSet<std::uint16_t> reserved{kEscapeKeyCode,  kLeftArrowKeyCode, kRightArrowKeyCode,
                                 kUpArrowKeyCode, kDownArrowKeyCode, kReturnKeyCode,
                                 kKeypadEnterKeyCode, kDeleteKeyCode, kTabKeyCode};
    if (const auto confirm = confirmKey(defaults, shortcuts)) reserved.insert(*confirm);
    if (const auto back = backKey(shortcuts)) reserved.insert(*back);
    return reserved;
}

QSet<std::uint16_t> WindowPreviewKeyboardConfig::reservedKeyCodes() {
    return reservedKeyCodes(Defaults::standard(), platform::Platform::current().shortcuts());
}

}  // namespace varomint
