#pragma once

#include "VaroMint_Pro/settingsvalues/NativeDockPosition.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/settings/DisplayKey.h"
#include "VaroMint_Pro/settingsvalues/EnumTraits.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

#include <optional>

namespace varomint {

class DockProfile;

// The choice of a display's "Edge" picker: the global edge, or one of its own.
enum class DisplayDockPositionSelection { global, bottom, left, right };
VAROMINT_SETTINGS_ENUM(DisplayDockPositionSelection, rawValue, global, bottom, left, right);

// No entry is the global edge; a stored top is shown at the bottom.
DisplayDockPositionSelection displayEdgeSelection(const QMap<QString, DockPosition>& mapping, const DisplayKey& key);
// The global choice removes the display's entry.
void setDisplayEdgeSelection(QMap<QString, DockPosition>& mapping, const DisplayKey& key,
                             DisplayDockPositionSelection selection);

// The description texts of one display's rows.
QString displayEnabledDescription(bool dockShown, bool entryPresent);
QString displayEdgeDescription(std::optional<DockPosition> entry, DockPosition globalEdge);
QString displayProfileDescription(const std::optional<QString>& entry, const QList<DockProfile>& enabledProfiles);
QString displayAnchorOffsetDescription(bool entryPresent);

// What the section needs of one connected display: its key and the frame its dock stands in.
struct ConnectedDisplay {
    DisplayKey key;
    QRectF visibleFrame;
};

// The display's edge: its own entry, else the global edge.
DockPosition effectiveDisplayEdge(const QMap<QString, DockPosition>& mapping, const DisplayKey& key, DockPosition globalEdge);
// Whether any connected display's dock stands on the left or right edge.
bool hasVerticalDock(const QList<ConnectedDisplay>& displays, const QMap<QString, DockPosition>& mapping,
                     DockPosition globalEdge);
// Half the longest dock-side length of the connected displays, rounded up to a multiple of 10,
// and at least 500.
double maxAnchorOffset(const QList<ConnectedDisplay>& displays, const QMap<QString, DockPosition>& mapping,
                       DockPosition globalEdge);

// The system Dock's edge that stays clear of the program's own dock.
NativeDockPosition recommendedNativeDockPosition(DockPosition globalEdge);
// The advice to move the system Dock, none when it already stands where it is advised to.
std::optional<QString> nativeDockRecommendation(DockPosition globalEdge, NativeDockPosition nativeEdge);
QString displayName(NativeDockPosition position);

}  // namespace varomint
