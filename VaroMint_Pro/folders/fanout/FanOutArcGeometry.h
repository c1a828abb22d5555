#pragma once

#include "VaroMint_Pro/settingsvalues/DockPosition.h"
#include "VaroMint_Pro/ui/UnitPoint.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace varomint {

// The closed-form geometry of a fan of slots rising from a dock tile: a column one icon step per
// slot that turns through a few degrees from the first slot to the last. Plain functions of the
// layout inputs, so the whole arc is known without measuring any view.

// How one slot deviates from a plain upright icon at the fan origin.
struct FanOutItemConfiguration {
    QPointF offset;       // from the fan origin
    double rotation = 0;  // degrees
    double scale = 1;
    double opacity = 1;

    bool operator==(const FanOutItemConfiguration&) const = default;
};

struct FanOutLayoutInputs {
    DockPosition dockPosition = DockPosition::bottom;
    double iconSize = 40;
    double labelAllowance = 0;  // per side, 0 without labels
    double shift = 0;           // anchor tile centre minus panel centre along the dock axis
    int count = 0;
    double screenScale = 1;     // at least 1

    bool operator==(const FanOutLayoutInputs&) const = default;
};

struct FanOutArcReach {
    double radius = 0;    // distance of the last slot from the origin
    double alongAxis = 0; // away from the dock
    double sideways = 0;
};

// Where a slot's label stands against the slot's unscaled, unrotated square.
struct FanOutLabelPlacement {
    UnitPoint alignment;  // the point of the square and of the label that coincide
    UnitPoint scaleAnchor;
    QSizeF offset;
};

namespace fanout {

inline constexpr double kStepGap = 10;                // between neighbouring slots
inline constexpr double kSpread = 14;                 // total turn of the column in degrees
inline constexpr double kDockSideInset = 8;           // slot 0's edge off the dock
inline constexpr double kCollapsedPileOffset = 8;
inline constexpr double kHorizontalDockLabelAllowance = 180;
inline constexpr double kVerticalDockLabelAllowance = 36;
inline constexpr double kLabelGap = 8;
inline constexpr double kRotationFactor = 0.7;
inline constexpr double kScaleFalloff = 0.06;
inline constexpr double kOpacityFalloff = 0.1;
inline constexpr double kStaggerSeconds = 0.08;
inline constexpr double kCollapsedScale = 0.5;
inline constexpr double kCollapsedRotationFactor = 2.5;

// The room kept around the fan: the step gap plus the dock edge gap (the setting's default,
// whatever is stored), which is also the spread in points.
double frameMargin();
// The label allowance per side for a dock edge, when the stack shows labels.
double labelAllowance(DockPosition position, bool hasLabels);
// A screen's scale as the snapping uses it: 1 without a screen, never below 1.
double screenScale(std::optional<double> backingScaleFactor);

FanOutArcReach arcReach(double iconSize, int count);
QSizeF frameSize(const FanOutLayoutInputs& inputs);
// Slot `index` of `count`, counted from the dock.
FanOutItemConfiguration itemConfiguration(DockPosition position, double iconSize, int index, int count);
// The centre of slot 0: half an icon and the inset off the dock edge, over the anchoring tile
// along the dock but never less than half an icon inside the frame.
QPointF fanOrigin(const FanOutLayoutInputs& inputs);
QPointF anchoredPoint(const FanOutLayoutInputs& inputs, QPointF offset);
// Where every slot waits before the entry: a little from slot 0 toward the dock edge.
QPointF collapsedPoint(const FanOutLayoutInputs& inputs);
// To the nearest multiple of 1 / scale, halves away from zero.
QPointF snappedToPixels(QPointF point, double scale);
double entryDelay(int index, int count);
// Nearer slots above farther ones, the hovered slot above all.
double zIndexValue(int index, int count, bool isHovered);
FanOutLabelPlacement labelPlacement(DockPosition position, double iconSize);

}  // namespace fanout

// Everything one slot needs to stand in the fan, computed afresh whenever the stack lays out.
struct FanOutSlotPlacement {
    bool isExpanded = false;
    bool isHovered = false;
    FanOutItemConfiguration config;
    QPointF expandedPosition;   // snapped centre in the stack's frame
    QPointF collapsedPosition;  // snapped
    double entryDelay = 0;      // seconds
    double zIndexValue = 0;
    std::optional<QString> labelText;
    UnitPoint labelAlignment;
    UnitPoint labelScaleAnchor;
    QSizeF labelOffset;

    // The look at expansion progress p (0 collapsed, 1 expanded; a spring may pass beyond).
    QPointF position(double p) const;
    double scale(double p) const;
    double rotation(double p) const;
    double opacity(double p) const;

    static FanOutSlotPlacement make(const FanOutLayoutInputs& inputs, int index, bool isExpanded, bool isHovered,
                                    std::optional<QString> labelText);
};

}  // namespace varomint
