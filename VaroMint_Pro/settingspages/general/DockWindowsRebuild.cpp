#include "VaroMint_Pro/settingspages/general/DockWindowsRebuild.h"

#include "VaroMint_Pro/dock/window/DockWindowsRebuild.h"
#include "VaroMint_Pro/settingspages/AppActions.h"

namespace varomint {

void rebuildDockWindows(AppActions* appActions) {
    if (appActions) rebuildDockWindows(appActions->windowsManager());
}

}  // namespace varomint
