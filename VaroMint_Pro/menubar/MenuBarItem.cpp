#include "VaroMint_Pro/menubar/MenuBarItem.h"

#include "Platform/shortcuts/Constants.h"
#include "Platform/shortcuts/ShortcutStore.h"

namespace varomint {

bool MenuBarItem::operator==(const MenuBarItem& other) const {
    return id == other.id && title == other.title && isEnabled == other.isEnabled && isSeparator == other.isSeparator &&
           checkmark == other.checkmark && shortcutChar == other.shortcutChar &&
           shortcutModifiers == other.shortcutModifiers && children == other.children && axElement == other.axElement;
}

std::optional<QString> MenuBarItem::shortcutDisplay() const {
    if (!shortcutChar || shortcutChar->isEmpty()) return std::nullopt;
    const std::uint64_t mask = shortcutModifiers.value_or(0);
    std::uint32_t modifiers = 0;
    if (mask & kControlModifier) modifiers |= platform::kCarbonControlKey;
    if (mask & kOptionModifier) modifiers |= platform::kCarbonOptionKey;
    if (mask & kShiftModifier) modifiers |= platform::kCarbonShiftKey;
    if (!(mask & kNoCommandModifier)) modifiers |= platform::kCarbonCmdKey;
    // A letter shows as its cap; a named key ("F5", "Return") as it is named.
    const QString key = shortcutChar->size() == 1 ? shortcutChar->toUpper() : *shortcutChar;
    return platform::ShortcutStore::displayText(modifiers, key);
}

}  // namespace varomint
