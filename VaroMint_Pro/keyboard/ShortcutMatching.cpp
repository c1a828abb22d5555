#include "VaroMint_Pro/keyboard/ShortcutMatching.h"

#include "Platform/input/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"
#include "VaroMint_Pro/keyboard/KeyboardShortcutNames.h"

#include <array>

namespace varomint {

namespace {

struct ModifierPair {
    std::uint64_t flag;
    std::uint32_t carbon;
    std::uint64_t leftBit;
    std::uint64_t rightBit;
    std::uint16_t leftKey;
    std::uint16_t rightKey;
};

constexpr std::array<ModifierPair, 4> kModifiers{{
    {platform::kCGEventFlagMaskShift, platform::kCarbonShiftKey, platform::kNXDeviceLShiftKeyMask,
     platform::kNXDeviceRShiftKeyMask, 56, 60},
    {platform::kCGEventFlagMaskControl, platform::kCarbonControlKey, platform::kNXDeviceLCtlKeyMask,
     platform::kNXDeviceRCtlKeyMask, 59, 62},
    {platform::kCGEventFlagMaskAlternate, platform::kCarbonOptionKey, platform::kNXDeviceLAltKeyMask,
     platform::kNXDeviceRAltKeyMask, 58, 61},
    {platform::kCGEventFlagMaskCommand, platform::kCarbonCmdKey, platform::kNXDeviceLCmdKeyMask,
     platform::kNXDeviceRCmdKeyMask, 55, 54},
}};

// Stores `value` under `name` unless that is what the store gives already; the hook runs once
// for a change. Clearing always stores and always runs the hook.
void store(const ShortcutContext& c, const QString& name, const std::optional<platform::Shortcut>& value) {
    if (value && c.store.shortcut(name) == value) return;
    c.store.setShortcut(name, value);
    c.didChange();
}

}  // namespace

std::uint32_t carbonModifiers(std::uint64_t eventFlags) {
    std::uint32_t out = 0;
    for (const ModifierPair& m : kModifiers)
        if (eventFlags & m.flag) out |= m.carbon;
    return out;
}

std::uint64_t eventModifierFlags(std::uint32_t carbon) {
    std::uint64_t out = 0;
    for (const ModifierPair& m : kModifiers)
        if (carbon & m.carbon) out |= m.flag;
    return out;
}

bool heldOnAllowedSide(const platform::ShortcutStore& store, std::uint32_t carbon, std::uint64_t eventFlags) {
    const platform::ModifierKeySide side = store.modifierKeySide();
    if (side == platform::ModifierKeySide::both) return true;
    bool any = false;
    for (const ModifierPair& m : kModifiers) {
        if (!(carbon & m.carbon)) continue;
        any = true;
        const std::uint64_t bit = side == platform::ModifierKeySide::leftOnly ? m.leftBit : m.rightBit;
        if (eventFlags & bit) return true;
    }
    return !any;
}

bool eventMatchesShortcut(const platform::ShortcutStore& store, const platform::KeyEvent& event, const QString& name,
                          bool allowExtraShift) {
    const std::optional<platform::Shortcut> shortcut = store.shortcut(name);
    if (!shortcut || shortcut->keyCode != event.keyCode) return false;
    const std::uint32_t wanted = shortcut->significantModifiers();
    const std::uint32_t held = carbonModifiers(event.modifierFlags);
    constexpr std::uint32_t kNoShift = platform::kCarbonModifierMask & ~platform::kCarbonShiftKey;
    if ((wanted & kNoShift) != (held & kNoShift)) return false;
    if ((wanted & platform::kCarbonShiftKey) != (held & platform::kCarbonShiftKey)) {
        const bool extraShiftAllowed = allowExtraShift && !(wanted & platform::kCarbonShiftKey);
        if (!extraShiftAllowed) return false;
    }
    if (!(wanted & platform::kCarbonOptionKey)) return true;
    return heldOnAllowedSide(store, wanted, event.modifierFlags);
}

bool initializerShortcutMatches(const platform::ShortcutStore& store, const platform::KeyEvent& event,
                                InitializerShortcutDefinition definition, std::uint64_t extraAllowed) {
    constexpr std::uint64_t kFourModifiers = 0x1E0000;
    const std::optional<platform::Shortcut> shortcut = store.shortcut(shortcutName(definition));
    if (!shortcut || shortcut->keyCode != event.keyCode) return false;
    const std::uint64_t wanted = eventModifierFlags(shortcut->modifiers) & kFourModifiers;
    if (wanted == 0 || (event.modifierFlags & wanted) != wanted) return false;
    if (!heldOnAllowedSide(store, shortcut->modifiers, event.modifierFlags)) return false;
    return !(event.modifierFlags & kFourModifiers & ~(wanted | extraAllowed));
}

std::optional<std::uint64_t> modifierFlagForKeyCode(std::uint16_t keyCode) {
    for (const ModifierPair& m : kModifiers)
        if (keyCode == m.leftKey || keyCode == m.rightKey) return m.flag;
    return std::nullopt;
}

QSet<std::uint16_t> modifierKeyCodes(std::uint64_t eventFlags) {
    QSet<std::uint16_t> out;
    for (const ModifierPair& m : kModifiers)
        if (eventFlags & m.flag) out << m.leftKey << m.rightKey;
    return out;
}

std::uint16_t initializerKeyCode(const platform::ShortcutStore& store, InitializerShortcutDefinition definition) {
    if (const std::optional<platform::Shortcut> current = store.shortcut(shortcutName(definition)))
        return current->keyCode;
    return defaultKeyCode(definition).value_or(0);
}

QString previewKeyboardActionShortcutName(qint64 bindingId) {
    return QStringLiteral("previewKeyboardAction") + QString::number(bindingId);
}

void setWindowCycleBackKey(const ShortcutContext& c, const std::optional<platform::Shortcut>& recorded) {
    const QString name = ShortcutNames::windowCycleBackKey;
    store(c, name, recorded ? std::optional(platform::Shortcut{recorded->keyCode, 0}) : std::nullopt);
}

void setGlobalShortcut(const ShortcutContext& c, const QString& name, const std::optional<platform::Shortcut>& recorded) {
    store(c, name, recorded);
}

}  // namespace varomint
