#include "VaroMint_Pro/previews/WindowPreviewKeyboardConfig.h"

#include "Platform/core/Platform.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/settings/Defaults.h"
#include "VaroMint_Pro/settings/keys/GlanceKeys.h"
#include "VaroMint_Pro/settings/keys/InteractionKeys.h"
#include "VaroMint_Pro/settings/keys/PreviewPanelKeys.h"
#include "VaroMint_Pro/settings/keys/ShortcutAndControlKeys.h"
#include "VaroMint_Pro/settings/keys/SwitcherKeys.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"
#include "VaroMint_Pro/keyboard/ShortcutRules.h"

namespace varomint {

namespace {

constexpr std::uint16_t kEscape = 53;
constexpr std::uint16_t kLeftArrow = 123;
constexpr std::uint16_t kRightArrow = 124;
constexpr std::uint16_t kDownArrow = 125;
constexpr std::uint16_t kUpArrow = 126;
constexpr std::uint16_t kReturn = 36;
constexpr std::uint16_t kKeypadEnter = 76;
constexpr std::uint16_t kDelete = 51;
constexpr std::uint16_t kTab = 48;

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
    case kLeftArrow:
        return PreviewNavigationKey::previous;
    case kRightArrow:
        return PreviewNavigationKey::next;
    case kDownArrow:
        return PreviewNavigationKey::down;
    case kUpArrow:
        return PreviewNavigationKey::up;
    default:
        break;
    }
    if (backKeyCode && keyCode == *backKeyCode) return PreviewNavigationKey::previous;
    if (confirmKeyCode && keyCode == *confirmKeyCode) return PreviewNavigationKey::confirm;
    if (keyCode == kEscape) return PreviewNavigationKey::escape;
    return PreviewNavigationKey::none;
}

QList<PreviewKeyboardActionBinding> WindowPreviewKeyboardConfig::effectiveBindings(
    const QList<PreviewKeyboardActionBinding>& bindings, std::optional<std::uint16_t> confirmKeyCode,
    std::optional<std::uint16_t> backKeyCode) {
    QSet<std::uint16_t> taken{kEscape, kLeftArrow, kRightArrow, kDownArrow, kUpArrow};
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
    QSet<std::uint16_t> reserved{kEscape, kLeftArrow, kRightArrow, kUpArrow, kDownArrow,
                                 kReturn, kKeypadEnter, kDelete, kTab};
    if (const auto confirm = confirmKey(defaults, shortcuts)) reserved.insert(*confirm);
    if (const auto back = backKey(shortcuts)) reserved.insert(*back);
    return reserved;
}

QSet<std::uint16_t> WindowPreviewKeyboardConfig::reservedKeyCodes() {
    return reservedKeyCodes(Defaults::standard(), platform::Platform::current().shortcuts());
}

}  // namespace varomint
