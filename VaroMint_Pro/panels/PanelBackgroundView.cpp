#include "VaroMint_Pro/panels/PanelBackgroundView.h"

#include "VaroMint_Pro/panels/PanelPresentationEffect.h"
#include "VaroMint_Pro/settings/keys/AppearanceKeys.h"
#include "VaroMint_Pro/ui/DockBackgroundPainter.h"
#include "VaroMint_Pro/ui/SettingBinding.h"

namespace varomint {

PanelBackgroundView::PanelBackgroundView(DockBackgroundConfiguration configuration,
                                         PanelBackgroundPresentation presentation, QWidget* parent)
    : DockBackgroundView(Defaults::standard().get(SettingsKeys::panelCornerRadius()), configuration,
                         DockBackgroundSurface::panel, systemColorScheme(), parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    new SettingBinding<double>(this, SettingsKeys::panelCornerRadius(), [this](double r) { setCornerRadius(r); });
    if (presentation.animated) {
        effect_ = new PanelPresentationEffect(presentation.state,
                                              {.scaleAnchor = presentation.scaleAnchor,
                                               .presentationSpeed = presentation.presentationSpeed,
                                               .style = presentation.style,
                                               .animates = true,
                                               .onPresented = {}},
                                              this);
        setGraphicsEffect(effect_);
    }
}

FloatingWindow::OpaqueSurface PanelBackgroundView::opaqueSurface() const {
    return opaqueSurface(configuration(), resolvedColorScheme(), cornerRadius());
}

FloatingWindow::OpaqueSurface PanelBackgroundView::opaqueSurface(const DockBackgroundConfiguration& configuration,
                                                                 ColorScheme scheme, double cornerRadius) {
    return {.cornerRadius = cornerRadius,
            .color = opaqueDockBackgroundColor(configuration, DockBackgroundSurface::panel, scheme)};
}

void PanelBackgroundView::showEvent(QShowEvent* event) {
    DockBackgroundView::showEvent(event);
    if (appeared_) return;
    appeared_ = true;
    if (effect_) effect_->appear();
}

}  // namespace varomint
