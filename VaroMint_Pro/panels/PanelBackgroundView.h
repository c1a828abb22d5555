#pragma once

#include "VaroMint_Pro/panels/PanelBackgroundPresentation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/ui/FloatingWindow.h"
#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

namespace varomint {

class PanelPresentationEffect;

// The dock background in its panel form, filling its window, with the corner radius
// "panelCornerRadius" (followed live); with an animated presentation it enters and leaves with
// its panel.
class PanelBackgroundView : public DockBackgroundView {
    Q_OBJECT

public:
    PanelBackgroundView(DockBackgroundConfiguration configuration, PanelBackgroundPresentation presentation,
                        QWidget* parent = nullptr);

    PanelPresentationEffect* presentationEffect() const { return effect_; }
    // The background as the panel's windows show it while nothing behind them can show through.
    FloatingWindow::OpaqueSurface opaqueSurface() const;
    static FloatingWindow::OpaqueSurface opaqueSurface(const DockBackgroundConfiguration& configuration,
                                                       ColorScheme scheme, double cornerRadius);

protected:
    void showEvent(QShowEvent* event) override;

private:
    PanelPresentationEffect* effect_ = nullptr;
    bool appeared_ = false;
};

}  // namespace varomint
