#include "VaroMint_Pro/menubar/MenuCommandRow.h"

#include "VaroMint_Pro/menubar/CommandPinButton.h"
#include "VaroMint_Pro/menubar/CommandTrailing.h"
#include "VaroMint_Pro/menubar/CommonRowOptions.h"
#include "VaroMint_Pro/menubar/MenuCommandDetail.h"
#include "VaroMint_Pro/panels/DrawerActionRow.h"

#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>

namespace varomint {

MenuCommandRow::MenuCommandRow(ResolvedMenuCommand command, CommandRowStyle style, bool isPinned,
                               std::function<void()> onTogglePin, std::function<void()> onInvoke, QWidget* parent)
    : QWidget(parent), command_(std::move(command)) {
    auto detail = std::make_unique<MenuCommandDetail>(command_.item, command_.menuTitle, style);
    auto pin = std::make_unique<CommandPinButton>(isPinned, std::move(onTogglePin));
    detail_ = detail.get();
    pinButton_ = pin.get();
    const bool enabled = command_.item.isEnabled;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    row_ = new DrawerActionRow(commonRowOptions(command_.item.title, IconContent::none(),
                                                [enabled, onInvoke = std::move(onInvoke)] {
                                                    if (enabled && onInvoke) onInvoke();
                                                }),
                               commandTrailing(std::move(detail), std::move(pin)));
    column->addWidget(row_);
    if (!enabled) {
        auto* fade = new QGraphicsOpacityEffect(row_);
        fade->setOpacity(kDisabledOpacity);
        row_->setGraphicsEffect(fade);
    }
}

bool MenuCommandRow::isPinned() const { return pinButton_->isPinned(); }

void MenuCommandRow::setPinned(bool pinned) { pinButton_->setPinned(pinned); }

}  // namespace varomint
