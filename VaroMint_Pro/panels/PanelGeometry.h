#pragma once

#include "VaroMint_Pro/panels/PanelAnchorPosition.h"
#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace platform {
struct Screen;
}

// Where the shared panel and its child panels go. Rectangles are in screen coordinates
// (bottom-left origin, y up): y() is the minimum y and y() + height() the maximum.
namespace varomint::panelGeometry {

inline constexpr double kScreenMargin = 8;
inline constexpr double kSizeMargin = 16;
inline constexpr double kSizeFloor = 100;
inline constexpr double kResizeThreshold = 1;
inline constexpr double kMoveThreshold = 0.5;

inline double minY(const QRectF& r) { return r.y(); }
inline double maxY(const QRectF& r) { return r.y() + r.height(); }
inline double midY(const QRectF& r) { return r.y() + r.height() / 2; }
inline double minX(const QRectF& r) { return r.x(); }
inline double maxX(const QRectF& r) { return r.x() + r.width(); }
inline double midX(const QRectF& r) { return r.x() + r.width() / 2; }

// The area panels are placed in: the visible frame for a floating dock, the frame below the
// menu bar for a taskbar.
QRectF panelScreenFrame(const platform::Screen& screen, DockStyle style);

// Everything placement reads besides the size and the anchor.
struct PlacementContext {
    PanelAnchorPosition position = PanelAnchorPosition::bottom;
    QRectF screenArea;      // panelScreenFrame
    QRectF visibleFrame;    // the screen's visible frame
    QRectF dockBackground;  // the dock background on this screen; empty when none
    double gap = 4;         // "dockEdgePadding"
    bool frozen = false;    // a live popover keeps magnification running
    double crossAxisClampInset = 0;
    bool freePositioner = false;
};

QSizeF maxContentSize(const PlacementContext& context);
// The anchored frame for `size` (lowered to the maximum first). Not used with a free positioner.
QRectF placementFrame(const PlacementContext& context, QSizeF size, const QRectF& anchor);

// The offset of the anchor's centre from the panel's centre along the dock's edge, in the
// content's directions (x right, y down).
double crossAxisShift(PanelAnchorPosition position, const QRectF& panelFrame, const QRectF& anchor);

// Child panels. `parent` is the frame the child opens from, `main` the main panel's frame.
// Which side a child opens on when undecided: true left, false right, empty when its width is
// not known yet (it is placed on the right without deciding).
std::optional<bool> childPanelSide(PanelAnchorPosition position, const QRectF& screenArea, const QRectF& parent,
                                   double width, double gap);
QRectF childPanelFrame(PanelAnchorPosition position, const QRectF& screenArea, const QRectF& parent,
                       const QRectF& main, QSizeF size, std::optional<double> sourceAnchorOffsetY, bool trailsLeft,
                       double gap);
// The room beside a frame for a child panel's width; at least 100.
double availableSpace(PanelAnchorPosition position, const QRectF& screenArea, const QRectF& frame, double gap);

// The scale anchor a presentation takes from its anchor position.
UnitPoint defaultScaleAnchor(PanelAnchorPosition position);

}  // namespace varomint::panelGeometry
