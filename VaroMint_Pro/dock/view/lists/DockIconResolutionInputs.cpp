#include "VaroMint_Pro/dock/view/lists/DockIconResolutionInputs.h"

#include "VaroMint_Pro/dock/view/sections/DockTileFields.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"

namespace varomint {

DockIconResolutionInputs DockIconResolutionInputs::from(const DockSettings& settings, const QString& profileId) {
    return {.iconMetrics = DockTileFields::iconMetrics(settings),
            .profileId = profileId,
            .cardTintEnabled = settings.tintIconCardsWithAppColors,
            .showWindowlessRunningApps = settings.showWindowlessRunningApps,
            .showAppLessMinimizedWindows = settings.showAppLessMinimizedWindows,
            .surfaceAllMinimizedWindows = settings.surfaceAllMinimizedWindows,
            .showGroupedAppsWhenRunning = settings.showGroupedAppsWhenRunning,
            .runningAppSortOrder = settings.runningAppSortOrder,
            .sortOpenAppGroupMembersFirst = settings.sortOpenAppGroupMembersFirst,
            .hiddenRunningApps = settings.hiddenRunningApps,
            .ungroupedWindowApps = settings.ungroupedWindowApps};
}

}  // namespace varomint
