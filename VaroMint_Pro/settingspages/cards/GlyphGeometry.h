#pragma once

#include "VaroMint_Pro/settingsvalues/DockStyle.h"
#include "VaroMint_Pro/settingsvalues/RunningAppIndicatorStyle.h"

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace varomint::glyphs {

// The corner radius a corner preset is sampled with: 0.4 of it, at most 15.
double radiusSampleCornerRadius(double radius);

// The gap between the spacing sample's squares: 1.1 of the preset, at least 1 so they never touch.
double spacingSampleGap(double spacing);
// Three 11-point squares with that gap, padded 6 at the sides and 8 above and below.
QSizeF spacingSampleSize(double spacing);

// The icon (38) on its 50-point card for `card`, with the 6-point dot 4 below it for `dot`.
QSizeF indicatorGlyphSize(RunningAppIndicatorStyle style);

// One tile of the fanned folder sample, i from 0 (bottom) to 2 (top), before its frame's centre.
struct AccordionTile {
    double opacity;
    double rotationDegrees;
    QPointF offset;
};
AccordionTile folderAccordionTile(int i);

// The lower-left half of `rect`: top-left corner to bottom-right, to bottom-left and back.
QPainterPath systemSchemeDiagonalShape(const QRectF& rect);

// How a miniature dock is laid out, all lengths scaled by `iconScale`.
struct MiniDockShape {
    DockStyle style = DockStyle::floating;
    double iconScale = 1;
    int iconCount = 4;
    bool showProfileButton = false;
};

// The places of one miniature dock drawn in `bounds`.
struct MiniDockLayout {
    QRectF plate;              // the material behind it
    double plateRadius = 0;    // 0 for the taskbar: square corners
    QRectF profileButton;      // empty without the profile button
    QRectF separator;          // empty without one (only a floating dock with the button has it)
    QList<QRectF> icons;
};

// The width and height the miniature takes on its own (a taskbar's width is whatever it is offered).
QSizeF miniDockNaturalSize(const MiniDockShape& shape);
// Laid out in `bounds`: a floating dock centred at its natural width, a taskbar over the full width;
// either of natural height, centred vertically.
MiniDockLayout miniDockLayout(const MiniDockShape& shape, const QRectF& bounds);

}  // namespace varomint::glyphs
