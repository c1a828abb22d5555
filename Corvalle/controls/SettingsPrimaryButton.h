#pragma once

#include "Corvalle/controls/SettingsActionButton.h"

namespace corvalle {

// The settings window's accent button: filled with the accent colour or outlined with it,
// optionally as wide as its container. [main]
class SettingsPrimaryButton : public SettingsActionButton {
    Q_OBJECT

public:
    enum class ButtonStyle { filled, outlined };

    SettingsPrimaryButton(const QString& title, std::optional<QString> symbolName, bool isLoading, bool isDisabled,
                          bool expand, ButtonStyle style, std::function<void()> action, QWidget* parent = nullptr);

    ButtonStyle buttonStyle() const { return style_; }
    // Whether the white hover layer of a filled button shows.
    bool showsHoverLayer() const;

protected:
    double opacityAt(bool) const override { return isEnabled() ? 1 : 0.6; }
    void paintButton(QPainter& painter) override;

private:
    ButtonStyle style_;
};

}  // namespace corvalle
