#pragma once

#include "VaroMint_Pro/dock/view/sections/PinnedIconEntry.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"

#include <QList>

namespace varomint {

// The pinned list split into the row's three zones, in pinned order; zone boundaries never
// appear in them.
struct PinnedZones {
    QList<PinnedIconEntry> leading;
    QList<PinnedIconEntry> center;
    QList<PinnedIconEntry> trailing;

    // Zones apply only to a taskbar dock or one fixed at its ideal icon size; otherwise every
    // entry but the boundaries is in the center.
    static bool zonesApply(DockStyle style, bool forceIdealIconSize) {
        return style == DockStyle::taskbar || forceIdealIconSize;
    }
    // Only the first boundary of each edge counts: an entry before the leading one goes to the
    // leading zone, else one after the trailing one to the trailing zone, else to the center.
    static PinnedZones split(const QList<DockIconModel>& pinned, bool zonesApply);
};

// Whether the resolved pinned list holds a Handoff anchor, or a running-apps anchor.
bool hasHandoffAnchor(const QList<DockIconModel>& pinned);
bool hasRunningAppsAnchor(const QList<DockIconModel>& pinned);

// Whether the separator at `index` of the pinned list magnifies: always when widgets magnify in
// this dock style, else only when neither nearest neighbour (boundaries and anchors skipped)
// is a widget stack.
bool hasNoAdjacentWidgetStack(const QList<DockIconModel>& pinned, qsizetype index, bool widgetMagnificationApplies);

}  // namespace varomint
