#pragma once

namespace varomint {

// The room a dock window keeps for its icons across the dock: the magnified icon size while
// magnification is on, the plain icon size otherwise, plus headroom for bouncing icons.
double reservedIconExtent(double dockIconSize, bool enableMagnification, double magnificationScale);

// Extra thickness that keeps a bouncing icon inside its window; nothing while bouncing is off.
double bounceHeadroom(double dockIconSize, bool enableBounceAnimation);

}  // namespace varomint
