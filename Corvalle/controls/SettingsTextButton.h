#pragma once

#include "Corvalle/controls/SettingsPlainButton.h"

#include <optional>

namespace corvalle {

// A button that is only its text: in the primary colour at an opacity, or in the accent colour,
// dimmed to half under the pointer when asked. [main]
class SettingsTextButton : public SettingsPlainButton {
    Q_OBJECT

public:
    enum class Tint { secondary, accent };

    SettingsTextButton(const QString& title, const QFont& font, Tint tint, bool dimsOnHover, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    double opacity() const override { return dimsOnHover_ && isHovered() ? 0.5 : 1; }
    void paintButton(QPainter& painter) override;

private:
    Tint tint_;
    bool dimsOnHover_;
};

}  // namespace corvalle
