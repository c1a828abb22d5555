#pragma once

#include <chrono>

// The rules the appearance settings carry, as their readers apply them.
namespace varomint {

// The preview panel's inner corner radius: 10 less than panelCornerRadius, at least 6.
double previewInnerCornerRadius(double panelCornerRadius);

// The icon size widget cards are sized from: never below dockIconSize's default.
double widgetCardIconSize(double currentIconSize);

// The gap panel placement, the screen coordinator and folder views keep from the dock: the
// default of dockEdgePadding, whatever is stored.
double fixedDockEdgeGap();

// How often the shared panel polls the pointer while it tracks it, for a panelDismissDelay
// in seconds: every 0.05 s below 0.1 s, else every 0.1 s.
std::chrono::milliseconds panelPointerPollInterval(double dismissDelay);

// The panel hides with an animation only after a delay above zero.
bool panelHidesAnimated(double dismissDelay);

}  // namespace varomint
