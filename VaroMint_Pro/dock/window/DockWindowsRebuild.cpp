#include "VaroMint_Pro/dock/window/DockWindowsRebuild.h"

#include "VaroMint_Pro/core/DebugLog.h"
#include "VaroMint_Pro/dock/window/ScreenCoordinator.h"

namespace varomint {

void rebuildDockWindows(ScreenCoordinator* coordinator) {
    if (!coordinator) return;
    debugLog(u"[Screen] rebuildWindows", u"triggered by settings change");
    coordinator->setupWindows();
}

}  // namespace varomint
