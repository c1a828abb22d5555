#include "VaroMint_Pro/dock/view/edit/ProfileEditInputs.h"

#include "VaroMint_Pro/dockmodel/DockSettings.h"

namespace varomint {

void ProfileEditInputs::applySettings(const DockSettings& settings, const DisplayKey& displayKey) {
    dockPosition = shownDockPosition(settings.dockPositionForDisplay(displayKey));
    dockStyle = settings.dockStyle;
    forceIdealIconSize = settings.forceIdealIconSize;
    iconSpacing = settings.iconSpacing;
    widgetGap = settings.widgetGap;
    iconMetrics =
        DockItemIconMetrics{settings.customIconScales, settings.iconInsetPadding, settings.appearance.iconSize};
}

}  // namespace varomint
