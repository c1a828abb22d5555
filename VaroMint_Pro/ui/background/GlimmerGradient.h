#pragma once

#include <QGradient>
#include <QLinearGradient>

class QPainter;
class QPainterPath;

namespace varomint {

// The white highlight of the traffic-light orbs' rims and of the dock cards' glimmer rims. Each
// is built once per process, in the bounding box of whatever it fills or strokes.
namespace glimmer {

const QGradientStops& stops();
// Top to bottom.
const QLinearGradient& verticalGradient();
// Top leading to bottom trailing.
const QLinearGradient& diagonalGradient();

// The opacity of a card's glimmer rim.
inline constexpr double kCardRimOpacity = 0.28;
// Strokes a card's glimmer rim, 1 pt wide, along `border` at kCardRimOpacity x `opacityScale`.
void strokeCardRim(QPainter& painter, const QPainterPath& border, double opacityScale = 1);

// Whether card glimmer rims are drawn: the setting "cardGlimmerEnabled", read when asked.
bool cardGlimmerEnabled();

}  // namespace glimmer

}  // namespace varomint
