#pragma once

#include <QList>
#include <QMargins>
#include <QPair>

namespace corvalle {

// The opacity of a scroll view's content along its visible height: clear at both edges, opaque
// `fadeLength` points inside them. As gradient stops (position 0 to 1, opacity); a length of 0
// or less fades nothing.
QList<QPair<double, double>> featherStops(double height, double fadeLength);

// The padding around a scroll view's content: `padding` on every edge, and the 14-point gutter
// for the scroll indicator on the trailing edge while it scrolls.
inline constexpr double kScrollIndicatorGutter = 14;
QMargins scrollContentMargins(double padding, bool scrollable);

}  // namespace corvalle
