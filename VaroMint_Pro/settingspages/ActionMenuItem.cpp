#include "VaroMint_Pro/settingspages/ActionMenuItem.h"

namespace varomint {

ActionMenuItem::ActionMenuItem(const QString& title, std::function<void()> handler, QObject* parent)
    // The title is plain text: an "&" in it is shown, never taken as a mnemonic marker.
    : QAction(QString(title).replace(u'&', QStringLiteral("&&")), parent), handler_(std::move(handler)) {
    connect(this, &QAction::triggered, this, &ActionMenuItem::fire);
}

void ActionMenuItem::fire() {
    if (handler_) handler_();
}

}  // namespace varomint
