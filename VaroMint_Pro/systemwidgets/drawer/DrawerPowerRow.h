#pragma once

#include "VaroMint_Pro/systemwidgets/controlpanel/SystemAction.h"

#include <QList>
#include <QWidget>

#include <functional>

namespace platform {
class Platform;
}

namespace varomint {

class CapsuleButton;

// The drawer's lock, restart and power-off buttons side by side, without header or card: a click
// carries the action out and then closes the drawer. [main]
class DrawerPowerRow : public QWidget {
    Q_OBJECT

public:
    DrawerPowerRow(platform::Platform& platform, std::function<void()> onDismiss, QWidget* parent = nullptr);

    // In the order they show.
    static QList<SystemAction> powerActions();
    const QList<CapsuleButton*>& buttons() const { return buttons_; }

private:
    QList<CapsuleButton*> buttons_;
};

}  // namespace varomint
