#pragma once

#include "VaroMint_Pro/dockmodel/DockPosition.h"
#include "VaroMint_Pro/settings/DisplayKey.h"

#include <QString>

namespace varomint {

class Defaults;

// What the per-display maps give one display, looked up by perDisplayValue: the display's own
// entry where it has one (under either form of its identifier), else the global setting.

// The edge the dock is shown at: displayDockPositionMapping, else dockPosition; a stored top
// is shown at the bottom.
DockPosition dockPositionForDisplay(const Defaults& defaults, const DisplayKey& displayId);

// The id of the profile the display shows: displayProfileMapping, else activeProfileId.
QString profileIdForDisplay(const Defaults& defaults, const DisplayKey& displayId);

// Whether the display gets a dock window. In mainScreen mode only the main display does,
// whatever displayDockEnabledMapping holds; in allScreens mode every display but those whose
// entry is off.
bool displayHasDock(const Defaults& defaults, const DisplayKey& displayId, bool isMainDisplay);

// The distance of the anchored dock end from the screen edge: displayDockPinOffsetMapping,
// else dockPinOffset.
double dockPinOffsetForDisplay(const Defaults& defaults, const DisplayKey& displayId);

}  // namespace varomint
