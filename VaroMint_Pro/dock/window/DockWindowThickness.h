#pragma once

#include "VaroMint_Pro/dock/motion/effects/BounceHeadroom.h"
#include "VaroMint_Pro/settingsvalues/DockPosition.h"

namespace varomint {

struct DockSettings;

// The room a dock window keeps for its icons across the dock: the magnified icon size while
// magnification is on, the plain icon size otherwise, plus headroom for bouncing icons.
double reservedIconExtent(double dockIconSize, bool enableMagnification, double magnificationScale);

// How deep a dock window reaches from its edge into the screen: a third of the icon size, the
// reserved icon extent, the fixed edge gap, room for labels and popovers (150 beside a vertical
// dock, 100 beside a horizontal one), bounce headroom and the reflective shelf.
double dockWindowThickness(const DockSettings& settings, DockPosition edge);

}  // namespace varomint
