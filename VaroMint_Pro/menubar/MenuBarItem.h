#pragma once

#include "Platform/ax/AXElement.h"
#include "Platform/ax/Constants.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <optional>

namespace varomint {

// One menu, menu item or separator of an application's menu bar as it was read. The id is new
// with every read and only tells items of one snapshot apart.
struct MenuBarItem {
    // The accessibility modifier mask of a key equivalent; 0 is the Command key alone.
    static constexpr std::uint64_t kShiftModifier = platform::kAXMenuItemModifierShift;
    static constexpr std::uint64_t kOptionModifier = platform::kAXMenuItemModifierOption;
    static constexpr std::uint64_t kControlModifier = platform::kAXMenuItemModifierControl;
    static constexpr std::uint64_t kNoCommandModifier = platform::kAXMenuItemModifierNoCommand;

    QUuid id;
    QString title;  // empty only for separators
    bool isEnabled = true;
    bool isSeparator = false;
    std::optional<QString> checkmark;
    std::optional<QString> shortcutChar;
    std::optional<std::uint64_t> shortcutModifiers;
    QList<MenuBarItem> children;  // the submenu's items, in menu order
    // Pressed to run the command; none for separators.
    std::optional<platform::AXElement> axElement;

    // Field by field, submenus included.
    bool operator==(const MenuBarItem& other) const;

    // The key equivalent as the menu shows it ("Ctrl+Shift+K"); none without a key.
    std::optional<QString> shortcutDisplay() const;
};

}  // namespace varomint
