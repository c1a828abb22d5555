#pragma once

#include "Platform/shortcuts/Shortcut.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace varomint {

class DockProfile;

// The key that confirms the switcher's selection: none while the confirm key is switched off,
// else the key of the recorded "windowCycleConfirmKey" shortcut, else windowCycleConfirmKeyCode.
std::optional<std::uint16_t> effectiveWindowCycleConfirmKeyCode(const ShortcutContext& context);
// Records the confirm key (its key code only), or clears it when `recorded` is empty.
void setWindowCycleConfirmKey(const ShortcutContext& context, const std::optional<platform::Shortcut>& recorded);

// Option-C opens the control-panel drawer unless that shortcut is switched off; a stored
// custom shortcut is kept.
void applyControlPanelDrawerShortcut(const ShortcutContext& context);
void resetControlPanelDrawerShortcut(const ShortcutContext& context);
// Stores a recording as recorded and switches the drawer shortcut on; clearing switches it off.
void storeControlPanelDrawerShortcut(const ShortcutContext& context, const std::optional<platform::Shortcut>& recorded);
bool isControlPanelDrawerShortcutDefault(const ShortcutContext& context);
inline constexpr platform::Shortcut kDefaultControlPanelDrawerShortcut{8, platform::kCarbonOptionKey};

// Whether a direct profile shortcut, the drawer shortcut or the hide-window shortcut is a bare
// key, which keeps the key tap running.
bool bareKeyShortcutsConfigured(const ShortcutContext& context);

// The id of the first direct-shortcut profile that is enabled and whose shortcut is `pressed`
// (exactly its modifiers; an Option held on the side modifierKeySide allows).
std::optional<QString> matchDirectProfileShortcut(const ShortcutContext& context, const QList<DockProfile>& profiles,
                                                  const platform::Shortcut& pressed, std::uint32_t deviceFlags);

// Copies modifierKeySide into the store, which judges hot keys by it.
void applyModifierKeySide(const ShortcutContext& context);

}  // namespace varomint
