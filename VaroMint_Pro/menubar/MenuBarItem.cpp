#include "VaroMint_Pro/menubar/MenuBarItem.h"

#include "Platform/shortcuts/Constants.h"

namespace varomint {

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
