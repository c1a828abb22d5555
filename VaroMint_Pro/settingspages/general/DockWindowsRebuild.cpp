#include "VaroMint_Pro/settingspages/general/DockWindowsRebuild.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"
#include "VaroMint_Pro/settingspages/AppActions.h"

namespace varomint {

void rebuildDockWindows(AppActions* appActions) {
    if (!appActions) return;
    ScreenCoordinator* coordinator = appActions->windowsManager();
    if (!coordinator) return;
    debugLog(u"[Screen] rebuildWindows", u"triggered by settings change");
    coordinator->setupWindows();
}

}  // namespace varomint
