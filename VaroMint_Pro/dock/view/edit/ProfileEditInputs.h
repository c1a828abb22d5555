#pragma once

#include "VaroMint_Pro/dockmodel/DockAppState.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/settings/DisplayKey.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"

#include <QList>
#include <QString>

#include <functional>

namespace varomint {

struct DockSettings;

// What editing the profile inside one display's dock reads of its dock view: the resolved
// tiles, the profile's pinned items, the settings it measures with, and two questions asked at
// the moment of use.
struct ProfileEditInputs {
    QList<DockIconModel> pinnedIcons;
    QList<DockAppState> unpinnedIcons;
    DockConfiguration dockConfig;
    DockPosition dockPosition = DockPosition::bottom;  // the edge shown on this display
    DockStyle dockStyle = DockStyle::floating;
    bool forceIdealIconSize = false;
    double iconSpacing = 0;
    double widgetGap = 0;
    DockItemIconMetrics iconMetrics;

    // The icon size the row uses now.
    std::function<double()> effectiveIconSize;
    // The id of the profile the display shows now.
    std::function<QString()> profileId;

    // The settings fields above, for the display with `displayKey`.
    void applySettings(const DockSettings& settings, const DisplayKey& displayKey);
};

}  // namespace varomint
