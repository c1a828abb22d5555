#pragma once

#include <QRectF>

namespace varomint {

// The geometry the icon views draw with, as plain functions of the drawn side S.
namespace dockItemIconGeometry {

// A custom icon's padding is defined at the dock's icon size and grows and shrinks with the
// drawn size, never beyond 30 % of it; the inner square is at least 1 point.
struct CustomIconLayout {
    double inset = 0;
    double inner = 1;
    double innerCornerRadius = 0;  // the rounded square of a dock slot
    double outerCornerRadius = 0;  // the rounded square of a thumbnail
};
CustomIconLayout customIconLayout(double side, double insetPadding, double baseSize);

// The continuous-corner ratio of an icon's rounded square.
inline constexpr double kIconCornerRatio = 0.2237;

// A separator's bar and a spacer's dashed square, centred in the S x S frame.
QRectF separatorBar(double side);
QRectF spacerSquare(double side);

}  // namespace dockItemIconGeometry

}  // namespace varomint
