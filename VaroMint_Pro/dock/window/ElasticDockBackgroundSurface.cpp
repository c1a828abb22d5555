#include "VaroMint_Pro/dock/window/ElasticDockBackgroundSurface.h"

#include "VaroMint_Pro/ui/background/DockBackgroundView.h"

namespace varomint {

void ElasticDockBackgroundSurface::applyTo(DockBackgroundView& view) const {
    view.setCornerRadius(cornerRadius);
    view.setConfiguration(configuration);
    view.setColorScheme(colorScheme);
}

}  // namespace varomint
