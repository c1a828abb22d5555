#pragma once

#include "VaroMint_Pro/previews/PreviewKeyboardActionBinding.h"
#include "VaroMint_Pro/previews/PreviewNavigationKey.h"
#include "VaroMint_Pro/settings/PreviewContext.h"
#include "VaroMint_Pro/settingsvalues/WindowCycleActivationMode.h"

#include <QList>
#include <QSet>

#include <cstdint>
#include <optional>

namespace platform {
class ShortcutStore;
}

namespace varomint {

class Defaults;

// The keyboard snapshot of one preview surface: whether its keys work at all, how the switcher
// activates, its confirm and back keys, and the action keys it honours (at most three, each key
// at most once, never a navigation key).
struct WindowPreviewKeyboardConfig {
    bool shortcutsEnabled = true;
    bool previewsEnabled = false;
    WindowCycleActivationMode activationMode = WindowCycleActivationMode::onKeyRelease;
    std::optional<std::uint16_t> confirmKeyCode;
    std::optional<std::uint16_t> backKeyCode;
    QList<PreviewKeyboardActionBinding> actionBindings;

    bool operator==(const WindowPreviewKeyboardConfig&) const = default;

    static constexpr qsizetype kMaxActionBindings = 3;

    static WindowPreviewKeyboardConfig current(PreviewContext context, const Defaults& defaults,
                                               platform::ShortcutStore& shortcuts);
    // From the standard settings and the current platform's shortcut store.
    static WindowPreviewKeyboardConfig current(PreviewContext context);

    // Arrows first, then the back key, the confirm key and Escape.
    static PreviewNavigationKey navigationKey(std::uint16_t keyCode, std::optional<std::uint16_t> confirmKeyCode,
                                              std::optional<std::uint16_t> backKeyCode);

    // The enabled bindings in order, skipping Escape, the arrows, the confirm and back keys and
    // keys already taken, at most kMaxActionBindings.
    static QList<PreviewKeyboardActionBinding> effectiveBindings(const QList<PreviewKeyboardActionBinding>& bindings,
                                                                 std::optional<std::uint16_t> confirmKeyCode,
                                                                 std::optional<std::uint16_t> backKeyCode);

    // The keys the settings page refuses to record for a binding: Escape, the arrows, Return,
    // keypad Enter, Delete, Tab, the confirm key and the back key.
    static QSet<std::uint16_t> reservedKeyCodes(const Defaults& defaults, platform::ShortcutStore& shortcuts);
    static QSet<std::uint16_t> reservedKeyCodes();

    // The key of the recorded "windowCycleBackKey" shortcut, its modifiers ignored.
    static std::optional<std::uint16_t> backKey(platform::ShortcutStore& shortcuts);
};

// Whether the surface is switched on: "enableWindowPreviews", "enableAltTabWindowSwitcher" or
// "enableGlance".
bool isEnabled(PreviewContext context, const Defaults& defaults);

}  // namespace varomint
