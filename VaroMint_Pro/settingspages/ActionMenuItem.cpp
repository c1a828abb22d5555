#include "VaroMint_Pro/settingspages/ActionMenuItem.h"

namespace varomint {

ActionMenuItem::ActionMenuItem(const QString& title, std::function<void()> handler, QObject* parent)
    : QAction(title, parent), handler_(std::move(handler)) {
    connect(this, &QAction::triggered, this, &ActionMenuItem::fire);
}

void ActionMenuItem::fire() {
    if (handler_) handler_();
}

}  // namespace varomint
