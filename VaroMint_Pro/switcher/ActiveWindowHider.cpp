#include "VaroMint_Pro/switcher/ActiveWindowHider.h"

#include "Quellarix/spaces/WindowSpaces.h"
#include "Quellarix/spaces/WindowStash.h"
#include "Quellarix/windowserver/WindowServerBridge.h"
#include "VaroMint_Pro/app/DebugLog.h"

namespace varomint {

void ActiveWindowHider::restoreWindow(quint32 windowID) {
    const auto moved = quellarix::WindowSpaces::moveWindowToCurrentSpace(windowID);
    if (moved) return;
    debugLog(u"[WindowHider] restore failed",
             QStringLiteral("windowID=%1 error=%2").arg(windowID).arg(moved.error().description()));
}

void ActiveWindowHider::restoreStashedWindows(qint32 pid) {
    for (const quellarix::CGWindowDescriptor& window : quellarix::windowDescriptors(pid))
        if (quellarix::WindowStash::isWindowStashed(window.windowID)) restoreWindow(window.windowID);
}

}  // namespace varomint
