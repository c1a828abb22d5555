#pragma once

#include "Platform/exec/TaskHandle.h"
#include "VaroMint_Pro/previews/RecentResize.h"

#include <QDateTime>
#include <QHash>
#include <QRectF>
#include <QSet>

#include <optional>

namespace varomint {

// What the preview service keeps from the library's window and process events: the owner of
// every window it knows, the last-window-quit rule per process and the dock-overlap rule per
// window. Generations only grow; only the task holding the current one may act or clear.
struct WindowEventState {
    struct LastWindowQuitState {
        QHash<qint32, platform::TaskHandle<void>> pendingTasksByPID;
        QHash<qint32, quint64> generationsByPID;
        bool isWakeRecoveryActive = false;
        std::optional<QDateTime> suppressedUntil;
    };

    struct OverlapFight {
        qint64 strikes = 0;
        QDateTime lastStrikeDate;
        std::optional<QDateTime> backoffUntil;
    };

    struct OverlapState {
        QHash<quint32, RecentResize> recentResizesByWindowID;
        QHash<quint32, platform::TaskHandle<void>> pendingTasksByWindowID;
        QHash<quint32, quint64> generationsByWindowID;
        QHash<quint32, QRectF> lastObservedBoundsByWindowID;
        QHash<quint32, RecentResize> appliedResizesByWindowID;
        QHash<quint32, OverlapFight> fightsByWindowID;
    };

    LastWindowQuitState lastWindowQuit;
    OverlapState overlap;
    // (window, process) is in the first exactly when the window is in the second under that
    // process; no empty set is kept.
    QHash<quint32, qint32> ownerPIDByWindowID;
    QHash<qint32, QSet<quint32>> windowIDsByPID;
};

}  // namespace varomint
