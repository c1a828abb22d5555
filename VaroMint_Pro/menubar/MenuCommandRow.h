#pragma once

#include "VaroMint_Pro/menubar/CommandRowStyle.h"
#include "VaroMint_Pro/menubar/ResolvedMenuCommand.h"

#include <QWidget>

#include <functional>

namespace varomint {

class DrawerActionRow;

// A menu command as a panel row: its title, its menu's title below it and its key equivalent
// at the end when the style wants them, and a pin button ("Pin Command" / "Unpin Command").
// A click on the row runs the command. [main]
class MenuCommandRow : public QWidget {
    Q_OBJECT

public:
    MenuCommandRow(ResolvedMenuCommand command, CommandRowStyle style, bool isPinned, std::function<void()> onTogglePin,
                   std::function<void()> onInvoke, QWidget* parent = nullptr);

    // The key equivalent as drawn: ⌃⌥⇧⌘ in that order, then the key upper-cased; empty for none.
    static QString shortcutText(const MenuBarItem& item);

    const ResolvedMenuCommand& command() const { return command_; }
    bool isPinned() const { return isPinned_; }
    DrawerActionRow* row() const { return row_; }
    QWidget* pinButton() const { return pinButton_; }

private:
    ResolvedMenuCommand command_;
    bool isPinned_;
    DrawerActionRow* row_ = nullptr;
    QWidget* pinButton_ = nullptr;
};

}  // namespace varomint
