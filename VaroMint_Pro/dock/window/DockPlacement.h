#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/dock/motion/magnification/DockMagnificationConfig.h"
#include "VaroMint_Pro/settings/DisplayKey.h"
#include "VaroMint_Pro/settingsvalues/DockPinEnd.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"

#include "Platform/screens/Screen.h"

#include <QMarginsF>
#include <QRectF>
#include <QString>

#include <optional>

namespace varomint {

struct DockSettings;

// Where one display's dock sits inside its window, and the frames derived from it. Window
// rectangles have a top-left origin (y down); screen rectangles a bottom-left one (y up).
namespace placement {

// The pin offset in use on the display: its own entry, else the global one, cut to 0 ... half
// the visible length along the edge.
double effectivePinOffset(const DockSettings& settings, const DisplayKey& display, const platform::Screen& screen);
// The length along the edge that the icon row may take.
double availableRowLength(const DockSettings& settings, const DisplayKey& display, const platform::Screen& screen);
// The dock's alignment inside its window; the overlays share it.
Qt::Alignment contentAlignment(DockPosition edge, DockStyle style, bool pinEnabled, DockPinEnd pinEnd);

// Padding at the two ends of the edge (left/right of a horizontal dock, top/bottom of a side one).
QMarginsF lateralPadding(DockPosition edge, bool isTaskbarMode, bool pinEnabled, DockPinEnd pinEnd, double pinOffset,
                         double screenMargin, double edgePadding);
// `amount` on the dock's own screen edge only.
QMarginsF edgeSideMargins(DockPosition edge, double amount);
// `amount` on the side facing the screen's interior only.
QMarginsF interiorSideMargins(DockPosition edge, double amount);

// The icon size plus 10: the strip's depth.
double stripThickness(double effectiveIconSize, double iconSize);
// The strip the dock occupies on the screen (screen space).
QRectF dockStripFrame(DockPosition edge, const QRectF& screenFrame, double edgePadding, double thickness);

// The live icon row grown by 5 per side, from window space into screen space; `windowFrame` is
// the window's frame in screen space.
QRectF backgroundScreenFrame(const QRectF& liveIconsFrame, const QRectF& windowFrame);
// Where the pointer counts as over the dock (window space).
QRectF pointerHoverRect(const QRectF& latestDockFrame, double edgePadding, double iconSize);

}  // namespace placement
}  // namespace varomint
