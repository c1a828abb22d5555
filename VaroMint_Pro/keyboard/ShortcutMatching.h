#pragma once

#include "Platform/input/KeyEvent.h"
#include "Platform/shortcuts/Shortcut.h"
#include "VaroMint_Pro/keyboard/InitializerShortcutDefinition.h"
#include "VaroMint_Pro/keyboard/ShortcutContext.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <optional>

namespace platform {
class ShortcutStore;
}

namespace varomint {

// Between an event's modifier flags (Shift 0x20000, Control 0x40000, Option 0x80000, Command
// 0x100000) and the store's Carbon modifiers; every other bit is dropped.
std::uint32_t carbonModifiers(std::uint64_t eventFlags);
std::uint64_t eventModifierFlags(std::uint32_t carbonModifiers);

// Whether `event` presses the shortcut `name`: same key, same Control, Option and Command, the
// same Shift unless `allowExtraShift` lets an unshifted shortcut take a shifted press, and an
// Option shortcut held on the side the store allows.
bool eventMatchesShortcut(const platform::ShortcutStore& store, const platform::KeyEvent& event, const QString& name,
                          bool allowExtraShift);

// Whether the modifiers of `carbon` (of the four) are held on the side the store allows:
// always with both sides, else at least one of them on its left or right key.
bool heldOnAllowedSide(const platform::ShortcutStore& store, std::uint32_t carbon, std::uint64_t eventFlags);

// The flag a modifier key sets (54/55 Command, 56/60 Shift, 58/61 Option, 59/62 Control);
// nothing for every other key, Caps Lock included.
std::optional<std::uint64_t> modifierFlagForKeyCode(std::uint16_t keyCode);
// The key codes of the modifier keys of the flags.
QSet<std::uint16_t> modifierKeyCodes(std::uint64_t eventFlags);

// Whether `event` presses the initializer's shortcut: its key and every one of its modifiers (it
// needs one) held on the allowed side, and none other of the four beyond `extraAllowed`.
bool initializerShortcutMatches(const platform::ShortcutStore& store, const platform::KeyEvent& event,
                                InitializerShortcutDefinition definition, std::uint64_t extraAllowed);

// The key that starts the definition: its current shortcut's, else its default, else 0.
std::uint16_t initializerKeyCode(const platform::ShortcutStore& store, InitializerShortcutDefinition definition);

// "previewKeyboardAction" followed by the binding id.
QString previewKeyboardActionShortcutName(qint64 bindingId);

// Stores the back key (its key code only), or clears it.
void setWindowCycleBackKey(const ShortcutContext& context, const std::optional<platform::Shortcut>& recorded);
// Stores or clears any other shortcut as recorded; the hook runs only for a change.
void setGlobalShortcut(const ShortcutContext& context, const QString& name,
                       const std::optional<platform::Shortcut>& recorded);

}  // namespace varomint
