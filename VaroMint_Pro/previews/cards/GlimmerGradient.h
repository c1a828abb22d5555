#pragma once

#include <QGradient>
#include <QLinearGradient>

namespace varomint {

// The white highlight of the traffic-light orbs' rims and of the dock cards' glimmer rims. Each
// is built once per process, in the bounding box of whatever it fills or strokes.
namespace glimmer {

const QGradientStops& stops();
// Top to bottom.
const QLinearGradient& verticalGradient();
// Top leading to bottom trailing.
const QLinearGradient& diagonalGradient();

// Whether card glimmer rims are drawn: the setting "cardGlimmerEnabled", read when asked.
bool cardGlimmerEnabled();

}  // namespace glimmer

}  // namespace varomint
