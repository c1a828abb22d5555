#include "VaroMint_Pro/settingspages/general/DisplayDockRules.h"

#include "Platform/core/Platform.h"
#include "Platform/locale/Localizer.h"
#include "VaroMint_Pro/dockmodel/DockProfile.h"
#include "VaroMint_Pro/settings/SafeLocalizedFormat.h"
#include "VaroMint_Pro/settingspages/SettingsRows.h"

#include <algorithm>
#include <cmath>

namespace varomint {

namespace {

using settingsrows::localized;

constexpr double kMinimumMaxAnchorOffset = 500;

}  // namespace

DisplayDockPositionSelection displayEdgeSelection(const QMap<QString, DockPosition>& mapping, const DisplayKey& key) {
    const std::optional<DockPosition> entry = perDisplayValue(mapping, key);
    if (!entry) return DisplayDockPositionSelection::global;
    switch (*entry) {
    case DockPosition::bottom:
    case DockPosition::top: return DisplayDockPositionSelection::bottom;
    case DockPosition::left: return DisplayDockPositionSelection::left;
    case DockPosition::right: return DisplayDockPositionSelection::right;
    }
    return DisplayDockPositionSelection::global;
}

void setDisplayEdgeSelection(QMap<QString, DockPosition>& mapping, const DisplayKey& key,
                             DisplayDockPositionSelection selection) {
    switch (selection) {
    case DisplayDockPositionSelection::global: removePerDisplayValue(mapping, key); return;
    case DisplayDockPositionSelection::bottom: setPerDisplayValue(mapping, key, DockPosition::bottom); return;
    case DisplayDockPositionSelection::left: setPerDisplayValue(mapping, key, DockPosition::left); return;
    case DisplayDockPositionSelection::right: setPerDisplayValue(mapping, key, DockPosition::right); return;
    }
}

QString displayEnabledDescription(bool dockShown, bool entryPresent) {
    if (dockShown)
        return entryPresent ? localized("Dock shown on this display", "Per-display dock enabled override description")
                            : localized("Shown by default on this display", "Per-display dock enabled default description");
    return entryPresent ? localized("Dock hidden on this display", "Per-display dock disabled override description")
                        : localized("Hidden by default on this display", "Per-display dock disabled default description");
}

QString displayEdgeDescription(std::optional<DockPosition> entry, DockPosition globalEdge) {
    if (entry) return safeLocalizedFormat(QStringLiteral("Override: %@"), {displayName(shownDockPosition(*entry))});
    return safeLocalizedFormat(QStringLiteral("Using global %@"), {displayName(shownDockPosition(globalEdge)).toLower()});
}

QString displayProfileDescription(const std::optional<QString>& entry, const QList<DockProfile>& enabledProfiles) {
    if (entry) {
        const auto it = std::find_if(enabledProfiles.begin(), enabledProfiles.end(),
                                     [&](const DockProfile& p) { return p.id == *entry; });
        if (it != enabledProfiles.end()) return safeLocalizedFormat(QStringLiteral("Always shows %@"), {it->name});
    }
    return localized("Follows the active profile", "Per-display profile description when none is pinned");
}

QString displayAnchorOffsetDescription(bool entryPresent) {
    return entryPresent ? localized("This display uses its own anchor offset. Reset to follow the global value again.",
                                    "Per-display anchor offset override description")
                        : localized("Following the global anchor offset. Move the slider to set one just for this display.",
                                    "Per-display anchor offset inherited description");
}

DockPosition effectiveDisplayEdge(const QMap<QString, DockPosition>& mapping, const DisplayKey& key, DockPosition globalEdge) {
    return perDisplayValue(mapping, key).value_or(globalEdge);
}

bool hasVerticalDock(const QList<ConnectedDisplay>& displays, const QMap<QString, DockPosition>& mapping,
                     DockPosition globalEdge) {
    return std::any_of(displays.begin(), displays.end(), [&](const ConnectedDisplay& d) {
        return isVertical(effectiveDisplayEdge(mapping, d.key, globalEdge));
    });
}

double maxAnchorOffset(const QList<ConnectedDisplay>& displays, const QMap<QString, DockPosition>& mapping,
                       DockPosition globalEdge) {
    double longest = 0;
    for (const ConnectedDisplay& d : displays) {
        const bool vertical = isVertical(effectiveDisplayEdge(mapping, d.key, globalEdge));
        longest = std::max(longest, vertical ? d.visibleFrame.height() : d.visibleFrame.width());
    }
    return std::max(kMinimumMaxAnchorOffset, std::ceil(longest / 20) * 10);
}

NativeDockPosition recommendedNativeDockPosition(DockPosition globalEdge) {
    return globalEdge == DockPosition::left ? NativeDockPosition::right : NativeDockPosition::left;
}

QString displayName(NativeDockPosition position) {
    switch (position) {
    case NativeDockPosition::bottom: return localized("Bottom", "Native dock position");
    case NativeDockPosition::left: return localized("Left", "Native dock position");
    case NativeDockPosition::right: return localized("Right", "Native dock position");
    }
    return {};
}

std::optional<QString> nativeDockRecommendation(DockPosition globalEdge, NativeDockPosition nativeEdge) {
    const NativeDockPosition recommended = recommendedNativeDockPosition(globalEdge);
    if (nativeEdge == recommended) return std::nullopt;
    return safeLocalizedFormat(
        QStringLiteral("Since VaroMint Pro is on the %@, we recommend moving the native dock to the %@ to avoid overlap."),
        {displayName(globalEdge).toLower(), displayName(recommended).toLower()});
}

}  // namespace varomint
