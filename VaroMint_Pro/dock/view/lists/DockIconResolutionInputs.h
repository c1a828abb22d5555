#pragma once

#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/settingsvalues/RunningAppSortOrder.h"

#include <QSet>
#include <QString>

namespace varomint {

struct DockSettings;

// What a dock's icon lists are resolved from besides the pinned items and the facade; a new
// value that equals the last refresh's needs no refresh.
struct DockIconResolutionInputs {
    DockItemIconMetrics iconMetrics;
    QString profileId;
    bool cardTintEnabled = false;
    bool showWindowlessRunningApps = false;
    bool showAppLessMinimizedWindows = false;
    bool surfaceAllMinimizedWindows = false;
    bool showGroupedAppsWhenRunning = false;
    RunningAppSortOrder runningAppSortOrder = RunningAppSortOrder::processStartTime;
    bool sortOpenAppGroupMembersFirst = false;
    QSet<QString> hiddenRunningApps;
    QSet<QString> ungroupedWindowApps;

    bool operator==(const DockIconResolutionInputs&) const = default;

    static DockIconResolutionInputs from(const DockSettings& settings, const QString& profileId);
};

}  // namespace varomint
