#pragma once

namespace varomint {

// How far a launching icon hops away from the screen edge, which the dock's window, row and
// mask keep room for: 0.15 of the icon size; nothing while bouncing is off.
inline double bounceHeadroom(double iconSize, bool enableBounceAnimation) {
    return enableBounceAnimation ? 0.15 * iconSize : 0;
}

}  // namespace varomint
