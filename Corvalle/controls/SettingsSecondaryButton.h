#pragma once

#include "Corvalle/controls/SettingsActionButton.h"

namespace corvalle {

// The settings window's neutral button on a faint rounded ground, the one most pages use.
// [main]
class SettingsSecondaryButton : public SettingsActionButton {
    Q_OBJECT

public:
    using SettingsActionButton::SettingsActionButton;

protected:
    double opacityAt(bool) const override { return isEnabled() ? 1 : 0.5; }
    void paintButton(QPainter& painter) override;
};

}  // namespace corvalle
