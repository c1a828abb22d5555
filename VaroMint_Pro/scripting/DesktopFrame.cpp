#include "VaroMint_Pro/scripting/DesktopFrame.h"

#include "Platform/core/Platform.h"
#include "Platform/screens/Screens.h"
#include "VaroMint_Pro/ui/Geometry.h"
#include "VaroMint_Pro/ui/ScreenLayout.h"

#include <optional>

namespace varomint {

namespace {

// The maximum y of the primary display, about which the two spaces turn over; 0 without
// screens (the main display's screen stands for the first screen when it has none).
double primaryDisplayTop() {
    const std::optional<platform::Screen> primary =
        ScreenLayout(platform::Platform::current().screens()).mainDisplayScreen();
    return primary ? primary->frame.y() + primary->frame.height() : 0.0;
}

}  // namespace

QRectF desktopFrameFromScreen(const QRectF& screenFrame) {
    return geometry::flipped(screenFrame, primaryDisplayTop());
}

QRectF screenFrameFromDesktop(const QRectF& desktopFrame) {
    return geometry::flipped(desktopFrame, primaryDisplayTop());
}

}  // namespace varomint
