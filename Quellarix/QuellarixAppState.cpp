#include "Quellarix/Quellarix.h"

#include "Quellarix/badges/BadgeEngine.h"
#include "Quellarix/facade/AppWindowStates.h"
#include "Quellarix/facade/WindowBookkeeping.h"

namespace quellarix {

// --- Per-application state ---

std::shared_ptr<AppWindowState> Quellarix::appWindowStateForPID(qint32 pid) {
    return windowStates_->stateFor(pid);
}

std::shared_ptr<AppWindowState> Quellarix::appWindowState(const platform::RunningApplication& application) {
    return appWindowStateForPID(application.processIdentifier());
}

std::shared_ptr<AppBadgeState> Quellarix::appBadgeState(const QString& bundleIdentifier) {
    return badges_->stateForBundleIdentifier(bundleIdentifier);
}

std::shared_ptr<AppBadgeState> Quellarix::appBadgeStateForBundleURL(const QUrl& url) {
    return badges_->stateForBundleURL(url);
}

void Quellarix::invalidateWindows(qint32 pid) { bookkeeping_->invalidateWindows(pid); }

void Quellarix::invalidateWindow(quint32 windowID) { bookkeeping_->invalidateWindow(windowID); }

}  // namespace quellarix
