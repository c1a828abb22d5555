#include "VaroMint_Pro/dock/view/lists/DockIconResolutionInputs.h"

#include "VaroMint_Pro/settings/DockSettings.h"

namespace varomint {

DockIconResolutionInputs DockIconResolutionInputs::from(const DockSettings& settings, const QString& profileId) {
    return {.iconMetrics = {.customIconScales = settings.customIconScales,
                            .iconInsetPadding = settings.iconInsetPadding,
                            .dockIconSize = settings.iconSize},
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
