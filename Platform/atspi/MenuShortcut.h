#pragma once

#include <QString>

#include <optional>

namespace platform::atspi {

// A menu item's keyboard shortcut as the accessibility interface names it: the key and the
// accessibility modifier mask (shift 1, option 2, control 4, no command key 8).
//
// Linux applications' Ctrl is the Command key (Ctrl+N is what ⌘N is elsewhere): a shortcut
// with Ctrl has no 8 bit, one without it has. Shift is shift, Alt is option, and Meta or Super,
// the remaining modifier, is control.
struct MenuShortcut {
    QString key;  // "N", "0", "+", "F5"; letters in upper case
    quint64 modifiers = 0;

    bool operator==(const MenuShortcut&) const = default;

    // From an AT-SPI key binding of the item titled `title`: Qt's "Ctrl+Shift+S" or GTK's
    // "<mnemonic>;<path>;<accelerator>" with an accelerator such as "<Primary><Shift>s". Nothing
    // for an empty binding, a chord of several keys, a modifier it does not know, a key name of
    // over 32 characters or a binding of over 256; nothing either for Qt's Alt and one of the title's letters, which is
    // how Qt names the mnemonic of an item without a shortcut.
    static std::optional<MenuShortcut> parse(const QString& binding, const QString& title = {});
};

}  // namespace platform::atspi
