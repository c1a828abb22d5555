#include "VaroMint_Pro/systemwidgets/drawer/DrawerPowerRow.h"

#include "VaroMint_Pro/systemwidgets/drawer/DrawerButtonSpacing.h"
#include "VaroMint_Pro/ui/CapsuleButton.h"

#include <QHBoxLayout>

namespace varomint {

QList<SystemAction> DrawerPowerRow::powerActions() {
    return {SystemAction::lockScreen, SystemAction::restart, SystemAction::shutDown};
}

DrawerPowerRow::DrawerPowerRow(platform::Platform& platform, std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(int(kDrawerButtonSpacing));
    for (const SystemAction action : powerActions()) {
        auto* button = new CapsuleButton(symbolName(action), tooltip(action), this);
        // perform waits for the user's answer to a confirmation, so the drawer closes after it.
        connect(button, &CapsuleButton::clicked, this, [&platform, action, onDismiss] {
            perform(platform, action);
            if (onDismiss) onDismiss();
        });
        buttons_.append(button);
        row->addWidget(button, 1, Qt::AlignVCenter);
    }
}

}  // namespace varomint
