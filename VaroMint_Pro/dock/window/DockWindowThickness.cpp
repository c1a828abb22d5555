#include "VaroMint_Pro/dock/window/DockWindowThickness.h"

#include "VaroMint_Pro/dock/view/root/DockViewRules.h"
#include "VaroMint_Pro/dockmodel/DockSettings.h"
#include "VaroMint_Pro/settings/keys/AppearanceRules.h"


namespace varomint {

namespace {
constexpr double kLeadingIconDivisor = 3;
constexpr double kVerticalOverflowRoom = 150;
constexpr double kHorizontalOverflowRoom = 100;
}  // namespace

double reservedIconExtent(double dockIconSize, bool enableMagnification, double magnificationScale) {
    return enableMagnification ? dockIconSize * magnificationScale : dockIconSize;
}

double dockWindowThickness(const DockSettings& settings, DockPosition edge) {
    const double s = settings.appearance.iconSize;
    double thickness =
        s / kLeadingIconDivisor +
        reservedIconExtent(s, settings.appearance.enableMagnification, settings.appearance.magnificationScale) +
        fixedDockEdgeGap() + (isVertical(edge) ? kVerticalOverflowRoom : kHorizontalOverflowRoom) +
        bounceHeadroom(s, settings.enableBounceAnimation);
    // The window holds the dock's whole reflection chin.
    return thickness + DockViewRules::reflectionExtraLength(settings.reflectiveShelf, s);
}

}  // namespace varomint
