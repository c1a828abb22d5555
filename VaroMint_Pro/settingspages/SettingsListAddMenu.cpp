#include "VaroMint_Pro/settingspages/SettingsListAddMenu.h"

#include "Corvalle/controls/SettingsListAddLabel.h"

#include <QMenu>

namespace varomint {

SettingsListAddMenu::SettingsListAddMenu(const QString& title, MenuBuilder menuBuilder, QWidget* parent)
    : SettingsListAddButton(title, parent, kListInset), menuBuilder_(std::move(menuBuilder)) {
    connect(this, &QPushButton::clicked, this, &SettingsListAddMenu::popUp);
}

SettingsListAddMenu::~SettingsListAddMenu() = default;

std::unique_ptr<QMenu> SettingsListAddMenu::buildMenu() const {
    auto menu = std::make_unique<QMenu>();
    if (menuBuilder_) menuBuilder_(*menu);
    return menu;
}

QMenu* SettingsListAddMenu::shownMenu() const { return shown_ && shown_->isVisible() ? shown_.get() : nullptr; }

void SettingsListAddMenu::popUp() {
    // The previous menu is closed by now; its actions ran before this press could happen.
    shown_ = buildMenu();
    shown_->popup(label().mapToGlobal(QPoint(0, 0)));
}

}  // namespace varomint
