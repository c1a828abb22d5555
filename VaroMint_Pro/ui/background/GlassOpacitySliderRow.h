#pragma once

#include "VaroMint_Pro/settingsvalues/DockLiquidGlassFlavor.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QSlider;

namespace varomint {

class LiquidGlass;

// The settings row on which the user picks the glass flavour ("dockLiquidGlassFlavor"), from
// clearer to more opaque; it names the flavour actually drawn. With fewer than two flavours on
// offer it shows nothing. The setting is its only state.
class GlassOpacitySliderRow : public QWidget {
    Q_OBJECT

public:
    // `glass` maps the stored flavour onto `flavors`; it must outlive the row.
    GlassOpacitySliderRow(std::vector<DockLiquidGlassFlavor> flavors, LiquidGlass& glass, QWidget* parent = nullptr);

    // The slider's position: the index of the stored flavour.
    double sliderValue() const;
    // Rounds `value` (halves away from zero) and stores the flavour there when it differs.
    void setSliderValue(double value);
    // The flavour the row names: the one drawn.
    DockLiquidGlassFlavor displayedFlavor() const;
    // Stores the setting's default flavour.
    void resetFlavor();

    QSlider* slider() const { return slider_; }
    QPushButton* resetButton() const { return reset_; }
    QLabel* flavorLabel() const { return flavorName_; }

private:
    DockLiquidGlassFlavor storedFlavor() const;
    void refresh();

    const std::vector<DockLiquidGlassFlavor> flavors_;
    LiquidGlass& glass_;
    SettingBinding<DockLiquidGlassFlavor>* flavor_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* reset_ = nullptr;
    QLabel* flavorName_ = nullptr;
};

}  // namespace varomint
