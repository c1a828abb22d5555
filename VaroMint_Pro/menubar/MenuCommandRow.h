#pragma once

#include "VaroMint_Pro/menubar/CommandRowStyle.h"
#include "VaroMint_Pro/menubar/ResolvedMenuCommand.h"

#include <QWidget>

#include <functional>

namespace varomint {

class CommandPinButton;
class DrawerActionRow;
class MenuCommandDetail;

// A menu command as a panel row: its title, then its menu's title and key equivalent as the
// style wants them, and the pin toggle. A click runs an enabled command; a disabled one is
// drawn faded and does nothing, while its pin still works. The row changes no setting itself:
// its builder's callbacks do, and the builder redraws the pin (setPinned) after a change. [main]
class MenuCommandRow : public QWidget {
    Q_OBJECT

public:
    static constexpr double kTrailingSpacing = 3;
    static constexpr double kDisabledOpacity = 0.4;

    MenuCommandRow(ResolvedMenuCommand command, CommandRowStyle style, bool isPinned, std::function<void()> onTogglePin,
                   std::function<void()> onInvoke, QWidget* parent = nullptr);

    const ResolvedMenuCommand& command() const { return command_; }
    bool isPinned() const;
    void setPinned(bool pinned);
    // 1 for an enabled command, 0.4 for a disabled one.
    double opacity() const { return command_.item.isEnabled ? 1.0 : kDisabledOpacity; }

    DrawerActionRow* row() const { return row_; }
    MenuCommandDetail* detail() const { return detail_; }
    CommandPinButton* pinButton() const { return pinButton_; }

private:
    ResolvedMenuCommand command_;
    DrawerActionRow* row_ = nullptr;
    MenuCommandDetail* detail_ = nullptr;
    CommandPinButton* pinButton_ = nullptr;
};

}  // namespace varomint
