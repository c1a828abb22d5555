#pragma once

#include "VaroMint_Pro/dock/icons/DockIconDerivedValues.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace varomint {

struct DockIconInputs;

// Where a dock tile's parts lie in the tile, which is its core (an icon-size square) plus the
// running indicator's strip on the screen-edge side when the dot indicator is drawn, or, in the
// card style, the room the window dots take beyond the card.
struct DockIconLayout {
    static constexpr double kCardDotsOverhang = 2;  // beyond the core, towards the screen edge

    QSizeF tileSize;
    QRectF core;            // icon area and label band together
    QRectF iconArea;        // A x A
    QRectF face;            // F x F, centred in the area
    QRectF iconContent;     // the face inside the card padding, scaled by the icon scale
    QRectF label;           // empty without a label band
    QRectF indicatorStrip;  // empty without the dot indicator
    QPointF badgeTopTrailing;
    QPointF dotsCenter;     // on the core's screen-edge side
    bool indicatorShown = false;

    // Only the dot style without a label draws the running indicator.
    static bool showsIndicator(const DockIconInputs& inputs);
    static DockIconLayout of(const DockIconInputs& inputs, const DockIconDerivedValues& derived);
};

}  // namespace varomint
