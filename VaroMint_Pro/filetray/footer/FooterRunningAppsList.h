#pragma once

#include "Platform/workspace/RunningApplication.h"
#include "VaroMint_Pro/dockmodel/DockConfiguration.h"
#include "VaroMint_Pro/dockmodel/DockItemIconMetrics.h"
#include "VaroMint_Pro/settingsvalues/RunningAppSortOrder.h"
#include "VaroMint_Pro/filetray/FooterRunningAppsAlignment.h"
#include "VaroMint_Pro/filetray/footer/FooterRunningApp.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

namespace varomint {

// The rules of the open apps page's list, apart from any view.
struct FooterRunningAppsList {
    struct Filter {
        RunningAppSortOrder order = RunningAppSortOrder::processStartTime;
        QSet<QString> hiddenRunningApps;
        bool showWindowlessRunningApps = false;
        bool tintIconCards = false;
        DockItemIconMetrics iconMetrics;
    };

    // The tracked applications in the chosen order, without those lacking a bundle identifier,
    // those hidden and, unless windowless ones are wanted, those without windows.
    static QList<FooterRunningApp> runningApps(const QList<platform::RunningApplicationRef>& tracked,
                                               const Filter& filter,
                                               const std::function<bool(const platform::RunningApplication&)>& hasWindows);
    // The apps shown: without the pinned ones (app group members included) when asked to and
    // anything is pinned.
    static QList<FooterRunningApp> visibleApps(const QList<FooterRunningApp>& apps, bool hidePinnedAppsInOpenApps,
                                               const DockConfiguration& dockConfig);
    // Where a short row sits.
    static double leadingSlackFraction(FooterRunningAppsAlignment alignment);
};

}  // namespace varomint
