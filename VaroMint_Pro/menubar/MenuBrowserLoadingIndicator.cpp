#include "VaroMint_Pro/menubar/MenuBrowserLoadingIndicator.h"

#include "VaroMint_Pro/panels/PanelColorScheme.h"
#include "VaroMint_Pro/ui/Material.h"

namespace varomint {

QColor MenuBrowserLoadingIndicator::ringColor() const { return secondaryColor(panelColorScheme()); }

}  // namespace varomint
