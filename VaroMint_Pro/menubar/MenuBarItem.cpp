#include "VaroMint_Pro/menubar/MenuBarItem.h"

#include "Platform/shortcuts/Constants.h"

namespace varomint {

bool MenuBarItem::operator==(const MenuBarItem& other) const {
    return id == other.id && title == other.title && isEnabled == other.isEnabled && isSeparator == other.isSeparator &&
           checkmark == other.checkmark && shortcutChar == other.shortcutChar &&
           shortcutModifiers == other.shortcutModifiers && children == other.children && axElement == other.axElement;
}

std::optional<QString> MenuBarItem::shortcutDisplay() const {
    if (!shortcutChar || shortcutChar->isEmpty()) return std::nullopt;
    const std::uint64_t mask = shortcutModifiers.value_or(0);
    QString out;
    if (mask & kControlModifier) out += platform::kControlGlyph;
    if (mask & kOptionModifier) out += platform::kOptionGlyph;
    if (mask & kShiftModifier) out += platform::kShiftGlyph;
    if (!(mask & kNoCommandModifier)) out += platform::kCommandGlyph;
    return out + shortcutChar->toUpper();
}

}  // namespace varomint
