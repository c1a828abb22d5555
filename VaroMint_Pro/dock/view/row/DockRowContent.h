#pragma once

#include "VaroMint_Pro/dockmodel/DockIconModel.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace varomint {

// What the dock view hands its row on every evaluation: the resolved lists, the effective icon
// size and the view's own answers (zone predicates, running section, dock-end trash).
struct DockRowContent {
    DockPosition edge = DockPosition::bottom;
    double iconSize = 48;  // the effective icon size
    double chin = 0;       // the reflection band toward the screen edge
    QList<DockIconModel> pinned;
    QList<DockAppState> unpinned;
    QList<OrphanedWindowState> orphans;
    bool hasHandoffActivity = false;
    bool runningAppsShown = true;
    std::optional<WidgetStackConfig> dockEndTrashStack;
    // Icon places a pinned tile takes, by its id, when more than one.
    QHash<QString, int> slotSpans;
    // The id of the tile being dragged to reorder; none while nothing is dragged.
    std::optional<QString> draggingId;

    bool hasLeadingContent = false;
    bool hasTrailingZoneContent = false;
    bool hasLeadingWidgetStack = false;
    bool hasTrailingWidgets = false;
    bool widgetMagnificationApplies = true;
    // Whether a stack has widgets that can show at this edge; none counts every stack.
    std::function<bool(const WidgetStackConfig&)> hasDisplayableInstances;
};

}  // namespace varomint
