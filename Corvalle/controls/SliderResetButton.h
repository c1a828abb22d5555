#pragma once

#include "Corvalle/controls/SettingsPlainButton.h"

#include <functional>

namespace corvalle {

// The sliders' small capsule "Reset" button: shown dimmed and refusing presses while the value
// already equals its default. [main]
class SliderResetButton : public SettingsPlainButton {
    Q_OBJECT

public:
    SliderResetButton(bool canReset, std::function<void()> action, QWidget* parent = nullptr);

    void setCanReset(bool canReset);
    bool canReset() const { return canReset_; }

    QSize sizeHint() const override;

protected:
    double opacity() const override;
    void paintButton(QPainter& painter) override;

private:
    QFont labelFont() const;

    bool canReset_;
};

}  // namespace corvalle
