#include "VaroMint_Pro/dock/window/DockWindowThickness.h"

namespace varomint {

namespace {
constexpr double kBounceHeadroomFactor = 0.15;
}  // namespace

double reservedIconExtent(double dockIconSize, bool enableMagnification, double magnificationScale) {
    return enableMagnification ? dockIconSize * magnificationScale : dockIconSize;
}

double bounceHeadroom(double dockIconSize, bool enableBounceAnimation) {
    return enableBounceAnimation ? dockIconSize * kBounceHeadroomFactor : 0;
}

}  // namespace varomint
