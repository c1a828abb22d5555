#pragma once

#include <QString>

#include <optional>

namespace platform::atspi {

// A menu item's keyboard shortcut as the accessibility interface names it: the key and the
// accessibility modifier mask (shift 1, option 2, control 4, no command key 8).
//
// The modifiers are the keys as the program's key events carry them: Ctrl is control, Shift is
// shift, Alt is option, and Super (Qt's Meta) is the Command key, so a shortcut without Super has
// the 8 bit and Ctrl+S matches the key press Ctrl+S, never Super+S.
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
