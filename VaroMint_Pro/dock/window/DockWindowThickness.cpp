#include "VaroMint_Pro/dock/window/DockWindowThickness.h"

#include "VaroMint_Pro/settings/DockSettings.h"
#include "VaroMint_Pro/settings/keys/AppearanceRules.h"

#include <algorithm>

namespace varomint {

namespace {
constexpr double kBounceHeadroomFactor = 0.15;
constexpr double kLeadingIconDivisor = 3;
constexpr double kVerticalOverflowRoom = 150;
constexpr double kHorizontalOverflowRoom = 100;
}  // namespace

double reservedIconExtent(double dockIconSize, bool enableMagnification, double magnificationScale) {
    return enableMagnification ? dockIconSize * magnificationScale : dockIconSize;
}

double bounceHeadroom(double dockIconSize, bool enableBounceAnimation) {
    return enableBounceAnimation ? dockIconSize * kBounceHeadroomFactor : 0;
}

double dockWindowThickness(const DockSettings& settings, DockPosition edge) {
    const double s = settings.iconSize;
    double thickness = s / kLeadingIconDivisor +
                       reservedIconExtent(s, settings.enableMagnification, settings.magnificationScale) +
                       fixedDockEdgeGap() + (isVertical(edge) ? kVerticalOverflowRoom : kHorizontalOverflowRoom) +
                       bounceHeadroom(s, settings.enableBounceAnimation);
    if (settings.reflectiveShelf) thickness += std::max(reflectiveShelfExtraThickness(s), 0.0);
    return thickness;
}

}  // namespace varomint
