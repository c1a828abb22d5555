#pragma once

#include "VaroMint_Pro/ui/DockBackgroundConfiguration.h"
#include "VaroMint_Pro/panels/PanelBackgroundPresentation.h"
#include "VaroMint_Pro/ui/ColorScheme.h"
#include "VaroMint_Pro/ui/FloatingWindow.h"

#include <QPixmap>
#include <QWidget>

namespace varomint {

class PanelPresentationEffect;

// The dock background in its panel form, filling its window, with the corner radius
// "panelCornerRadius" (followed live); with an animated presentation it enters and leaves with
// its panel.
class PanelBackgroundView : public QWidget {
    Q_OBJECT

public:
    PanelBackgroundView(DockBackgroundConfiguration configuration, PanelBackgroundPresentation presentation,
                        QWidget* parent = nullptr);

    void setColorScheme(ColorScheme scheme);
    ColorScheme colorScheme() const { return scheme_; }
    double cornerRadius() const { return cornerRadius_; }
    PanelPresentationEffect* presentationEffect() const { return effect_; }
    // The background as the panel's windows show it while nothing behind them can show through.
    FloatingWindow::OpaqueSurface opaqueSurface() const;
    static FloatingWindow::OpaqueSurface opaqueSurface(const DockBackgroundConfiguration& configuration,
                                                       ColorScheme scheme, double cornerRadius);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    DockBackgroundConfiguration configuration_;
    ColorScheme scheme_;
    double cornerRadius_;
    PanelPresentationEffect* effect_ = nullptr;
    bool appeared_ = false;
    // The drawn background for the current size, radius and scheme: frames of an entry or exit
    // only move and fade it.
    QPixmap cache_;
    double cachedRadius_ = -1;
    ColorScheme cachedScheme_ = ColorScheme::light;
};

}  // namespace varomint
